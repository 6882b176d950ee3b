<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>Se omitieron %1 archivos con caracteres de control en el nombre: ningún registro se llama así</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>No se pudo crear una carpeta privada para la exportación</translation>
        </message>
    </context>
</TS>
