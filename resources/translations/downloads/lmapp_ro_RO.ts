<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>O altă descărcare este deja în curs</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>URL-ul nu indică un fișier obișnuit: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>%1 nu a putut fi deschis pentru scriere: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>%1 nu a putut fi scris: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Descărcarea s-a încheiat prematur: %1 din %2 (octeți)</translation>
        </message>
    </context>
</TS>
