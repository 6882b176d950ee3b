<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LogArchive</name>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Nu s-a putut crea un dosar privat pentru export</translation>
        </message>
    </context>
</TS>
