<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>Au fost omise %1 fișiere cu caractere de control în nume: niciun jurnal nu se numește așa</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Nu s-a putut crea un dosar privat pentru export</translation>
        </message>
    </context>
</TS>
