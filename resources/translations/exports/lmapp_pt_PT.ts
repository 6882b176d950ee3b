<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LogArchive</name>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Não foi possível criar uma pasta privada para a exportação</translation>
        </message>
    </context>
</TS>
