<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Añadir perfil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Perfil actual</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>El archivo %1 no es un perfil de color cuya información se pueda leer. No se ha añadido.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>El perfil %1 ya existe para este modelo. Cambie el nombre del perfil que está añadiendo e inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>No se han podido guardar los ajustes</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Perfiles ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Perfiles de color</translation>
        </message>
    </context>
</TS>
