<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Už prebieha iné sťahovanie</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>Adresa URL neoznačuje bežný súbor: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>%1 nie je možné otvoriť na zápis: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 nie je možné zapísať: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Sťahovanie skončilo predčasne: %1 z %2 bajtov</translation>
        </message>
    </context>
</TS>
