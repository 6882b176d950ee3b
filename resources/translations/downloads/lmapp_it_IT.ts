<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>È già in corso un altro download</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>L'URL non indica un file normale: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Impossibile aprire %1 in scrittura: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Impossibile scrivere %1: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Il download è terminato prima del tempo: %1 di %2 byte</translation>
        </message>
    </context>
</TS>
