<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>The borders could not be put in place: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>The settings could not be put in place: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>The archive could not be unpacked</translation>
        </message>
    </context>
</TS>
