<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>Pominięto pliki ze znakami sterującymi w nazwie (%1): żaden dziennik tak się nie nazywa</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Nie można utworzyć prywatnego folderu do eksportu</translation>
        </message>
    </context>
</TS>
