<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>Vynecháno souborů s řídicími znaky v názvu: %1 (žádný protokol se tak nejmenuje)</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Pro export nelze vytvořit soukromou složku</translation>
        </message>
    </context>
</TS>
