<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Súbor nastavení v archíve je príliš veľký: po rozbalení má viac ako %1 KiB; súbor nastavení má len niekoľko KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Súbor rámčekov „%1“ v archíve je príliš veľký: má viac ako %2 KiB; súbor rámčekov má len niekoľko KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Rámčeky sa nepodarilo uložiť na miesto: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Nastavenia sa nepodarilo uložiť na miesto: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Archív nie je možné rozbaliť</translation>
        </message>
    </context>
</TS>
