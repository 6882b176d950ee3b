<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>%1 ficheiros com caracteres de controlo no nome foram deixados de fora: nenhum registo tem esse nome</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Não foi possível criar uma pasta privada para a exportação</translation>
        </message>
    </context>
</TS>
