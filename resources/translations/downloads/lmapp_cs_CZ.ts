<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Již probíhá jiné stahování</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>Adresa URL neoznačuje běžný soubor: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>%1 nelze otevřít pro zápis: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 nelze zapsat: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Stahování skončilo předčasně: %1 z %2 bajtů</translation>
        </message>
    </context>
</TS>
