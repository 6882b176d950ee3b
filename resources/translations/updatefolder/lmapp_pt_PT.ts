<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>A pasta %1 pertence a outro utilizador</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Não foi possível tornar privada a pasta %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Não foi possível criar a pasta %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Não foi possível abrir a pasta %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>A pasta %1 é uma ligação; as atualizações só são guardadas numa pasta própria da estação</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>O pacote guardado %1 foi alterado depois de verificado</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>A pasta da estação não é conhecida</translation>
        </message>
    </context>
</TS>
