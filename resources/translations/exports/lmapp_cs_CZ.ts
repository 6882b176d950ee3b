<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LogArchive</name>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Pro export nelze vytvořit soukromou složku</translation>
        </message>
    </context>
</TS>
