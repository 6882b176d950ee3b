<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 versión %2
Copyright ZOV. Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Comprobando la actualización...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Descargando la actualización %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Descargando la actualización...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Instalar ahora las actualizaciones</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>Acerca de</translation>
        </message>
    </context>
</TS>
