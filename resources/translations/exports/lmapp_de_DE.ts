<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LogArchive</name>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Für den Export konnte kein privater Ordner angelegt werden</translation>
        </message>
    </context>
</TS>
