<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Ein anderer Download läuft bereits</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>Die URL bezeichnet keine gewöhnliche Datei: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>%1 konnte nicht zum Schreiben geöffnet werden: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 konnte nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Der Download endete vorzeitig: %1 von %2 Bytes</translation>
        </message>
    </context>
</TS>
