<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>La carpeta %1 pertenece a otro usuario</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>No se pudo hacer privada la carpeta %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>No se pudo crear la carpeta %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>No se pudo abrir la carpeta %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>La carpeta %1 es un enlace; las actualizaciones solo se guardan en una carpeta propia de la estación</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>El paquete guardado %1 se modificó después de verificarlo</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>No se conoce la carpeta de la estación</translation>
        </message>
    </context>
</TS>
