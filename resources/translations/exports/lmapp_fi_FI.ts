<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>%1 tiedostoa, joiden nimessä on ohjausmerkkejä, jätettiin pois: mikään loki ei ole sen niminen</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Vientiä varten ei voitu luoda yksityistä kansiota</translation>
        </message>
    </context>
</TS>
