<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Toinen lataus on jo käynnissä</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>URL-osoite ei osoita tavalliseen tiedostoon: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Kohdetta %1 ei voitu avata kirjoitettavaksi: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Kohdetta %1 ei voitu kirjoittaa: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Lataus päättyi ennenaikaisesti: %1/%2 tavua</translation>
        </message>
    </context>
</TS>
