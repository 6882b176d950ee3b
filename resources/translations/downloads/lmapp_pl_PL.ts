<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Trwa już inne pobieranie</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>Adres URL nie wskazuje zwykłego pliku: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Nie udało się otworzyć %1 do zapisu: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Nie udało się zapisać %1: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Pobieranie zakończyło się przedwcześnie: %1 z %2 bajtów</translation>
        </message>
    </context>
</TS>
