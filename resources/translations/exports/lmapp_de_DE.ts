<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>%1 Dateien mit Steuerzeichen im Namen wurden ausgelassen: kein Protokoll heißt so</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Für den Export konnte kein privater Ordner angelegt werden</translation>
        </message>
    </context>
</TS>
