<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (linha %2, coluna %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Uma declaração de tipo de documento não é aceite.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Era esperado um elemento.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>O elemento «%1» tem mais de %2 atributos.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>O elemento «%1» contém mais de %2 elementos.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>O elemento «%1» contém o elemento «%2»; um valor contém apenas texto.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>A entidade «%1» não é aceite.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>O texto não contém nenhum elemento XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>no lugar de «Border» está «%1»</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>no lugar de «Borders» está «%1»</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Não é possível ler o ficheiro de molduras %1 (%2); foi guardado como %3 e o formato não tem molduras até serem adicionadas de novo</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Não é possível ler o ficheiro de molduras %1 (%2); o formato não tem molduras e o ficheiro não pôde ser posto de parte: a próxima gravação das molduras deste formato substitui-o</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>contém uma declaração de tipo de documento ou uma entidade</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>tem mais de %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>contém mais de %1 molduras</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>não contém nenhum elemento «Borders»</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>não é um ficheiro normal legível: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Não é possível ler um ficheiro de molduras do arquivo: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>O ficheiro de definições do arquivo não é um ficheiro de definições desta estação: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Este formato já tem %1 molduras e padrões, o máximo que comporta. Remova um para adicionar outro.</translation>
        </message>
    </context>
</TS>
