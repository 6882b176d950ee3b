<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Another download is in progress</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>The URL does not name a plain file: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Could not open %1 for writing: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Could not write %1: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>The download ended early: %1 of %2 bytes</translation>
        </message>
    </context>
</TS>
