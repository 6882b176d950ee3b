<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Der Ordner %1 gehört einem anderen Benutzer</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Der Ordner %1 konnte nicht privat gemacht werden: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Der Ordner %1 konnte nicht angelegt werden: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Der Ordner %1 konnte nicht geöffnet werden: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Der Ordner %1 ist eine Verknüpfung; Updates werden nur in einem eigenen Ordner der Station aufbewahrt</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Das aufbewahrte Paket %1 wurde nach der Prüfung verändert</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Der Ordner der Station ist nicht bekannt</translation>
        </message>
    </context>
</TS>
