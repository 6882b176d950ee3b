<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Archiv nelze rozbalit</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Název souboru obsahuje zalomení řádku</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Archiv obsahuje %1 položek, více než povolených %2</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Položky archivu nelze přečíst</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Archiv obsahuje symbolický odkaz: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Velikost obsahu archivu nelze přečíst</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Archiv po rozbalení zabírá %1 bajtů, více než povolených %2</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Archiv byl při rozbalování odmítnut: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Archiv byl odmítnut: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Archiv obsahuje položku mimo svou složku: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Soubor není čitelný archiv ZIP</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Program zip selhal</translation>
        </message>
    </context>
</TS>
