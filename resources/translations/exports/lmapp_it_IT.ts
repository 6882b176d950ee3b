<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LogArchive</name>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Impossibile creare una cartella privata per l'esportazione</translation>
        </message>
    </context>
</TS>
