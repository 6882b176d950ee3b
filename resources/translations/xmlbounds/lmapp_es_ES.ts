<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (línea %2, columna %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>No se acepta una declaración de tipo de documento.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Se esperaba un elemento.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>El elemento «%1» tiene más de %2 atributos.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>El elemento «%1» contiene más de %2 elementos.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>El elemento «%1» contiene el elemento «%2»; un valor solo contiene texto.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>La entidad «%1» no se acepta.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>El texto no contiene ningún elemento XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>en lugar de «Border» aparece «%1»</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>en lugar de «Borders» aparece «%1»</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>No se puede leer el archivo de marcos %1 (%2); se ha guardado como %3 y el formato no tiene marcos hasta que se vuelvan a añadir</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>No se puede leer el archivo de marcos %1 (%2); el formato no tiene marcos y el archivo no se pudo apartar: el próximo guardado de los marcos de este formato lo reemplazará</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>contiene una declaración de tipo de documento o una entidad</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>ocupa más de %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>contiene más de %1 marcos</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>no contiene ningún elemento «Borders»</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>no es un archivo normal que se pueda leer: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>No se puede leer un archivo de marcos del archivo comprimido: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>El archivo de configuración del archivo comprimido no es un archivo de configuración de esta estación: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Este formato ya tiene %1 marcos y patrones, el máximo que admite. Elimine uno para añadir otro.</translation>
        </message>
    </context>
</TS>
