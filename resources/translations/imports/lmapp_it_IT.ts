<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Il file delle impostazioni nell'archivio è troppo grande: decompresso supera %1 KiB; un file delle impostazioni occupa pochi KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Il file delle cornici "%1" nell'archivio è troppo grande: supera %2 KiB; un file delle cornici occupa pochi KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Non è stato possibile mettere in uso le cornici: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Non è stato possibile mettere in uso le impostazioni: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Impossibile estrarre l'archivio</translation>
        </message>
    </context>
</TS>
