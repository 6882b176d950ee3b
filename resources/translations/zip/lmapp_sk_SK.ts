<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Archív nie je možné rozbaliť</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Názov súboru obsahuje zalomenie riadka</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Archív obsahuje %1 položiek, viac ako povolených %2</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Položky archívu nie je možné prečítať</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Archív obsahuje symbolický odkaz: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Veľkosť obsahu archívu nie je možné prečítať</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Archív po rozbalení zaberá %1 bajtov, viac ako povolených %2</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Archív bol pri rozbaľovaní odmietnutý: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Archív bol odmietnutý: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Archív obsahuje položku mimo svojho priečinka: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Súbor nie je čitateľný archív ZIP</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Program zip zlyhal</translation>
        </message>
    </context>
</TS>
