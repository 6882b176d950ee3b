<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Das Archiv konnte nicht entpackt werden</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Ein Dateiname enthält einen Zeilenumbruch</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Das Archiv enthält %1 Einträge, mehr als die erlaubten %2</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Die Einträge des Archivs können nicht gelesen werden</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Das Archiv enthält eine symbolische Verknüpfung: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Die Größe des Archivinhalts kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Das Archiv ergibt entpackt %1 Bytes, mehr als die erlaubten %2</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Das Archiv wurde beim Entpacken abgelehnt: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Das Archiv wurde abgelehnt: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Das Archiv enthält einen Eintrag außerhalb seines Ordners: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Die Datei ist kein lesbares ZIP-Archiv</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Das Programm zip ist fehlgeschlagen</translation>
        </message>
    </context>
</TS>
