<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Soubor nastavení v archivu je příliš velký: po rozbalení má více než %1 KiB; soubor nastavení má jen několik KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Soubor rámečků „%1“ v archivu je příliš velký: má více než %2 KiB; soubor rámečků má jen několik KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Rámečky nebylo možné uložit na místo: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Nastavení nebylo možné uložit na místo: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Archiv nelze rozbalit</translation>
        </message>
    </context>
</TS>
