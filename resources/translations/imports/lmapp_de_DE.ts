<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Die Einstellungsdatei im Archiv ist viel zu groß: Entpackt hat sie mehr als %1 KiB; eine Einstellungsdatei umfasst nur wenige KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Die Rahmendatei „%1“ im Archiv ist viel zu groß: Sie hat mehr als %2 KiB; eine Rahmendatei umfasst nur wenige KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Die Rahmen konnten nicht übernommen werden: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Die Einstellungen konnten nicht übernommen werden: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Das Archiv konnte nicht entpackt werden</translation>
        </message>
    </context>
</TS>
