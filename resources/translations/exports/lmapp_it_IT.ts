<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>%1 file con caratteri di controllo nel nome sono stati esclusi: nessun log ha un nome simile</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Impossibile creare una cartella privata per l'esportazione</translation>
        </message>
    </context>
</TS>
