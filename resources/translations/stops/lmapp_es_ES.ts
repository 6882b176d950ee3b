<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Se ha eliminado el archivo de impresión %1 que una ejecución anterior dejó en la cola: su foto %2 sigue en la carpeta vigilada y se imprime desde allí</translation>
        </message>
    </context>
</TS>
