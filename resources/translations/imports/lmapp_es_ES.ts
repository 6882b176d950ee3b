<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>El archivo de ajustes del archivo comprimido es demasiado grande: descomprimido supera %1 KiB; un archivo de ajustes ocupa pocos KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>El archivo de marcos «%1» del archivo comprimido es demasiado grande: supera %2 KiB; un archivo de marcos ocupa pocos KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>No se pudieron colocar los marcos en su sitio: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>No se pudieron colocar los ajustes en su sitio: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>No se ha podido descomprimir el archivo</translation>
        </message>
    </context>
</TS>
