<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>%1 files whose names hold control characters were left out: no log is named so</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>No private folder could be made for the export</translation>
        </message>
    </context>
</TS>
