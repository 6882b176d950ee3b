<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Ya hay otra descarga en curso</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>La URL no indica un archivo normal: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>No se ha podido abrir %1 para escribir: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>No se ha podido escribir %1: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>La descarga terminó antes de tiempo: %1 de %2 bytes</translation>
        </message>
    </context>
</TS>
