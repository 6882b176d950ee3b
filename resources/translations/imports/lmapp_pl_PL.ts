<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Plik ustawień w archiwum jest zdecydowanie za duży: po rozpakowaniu ma ponad %1 KiB; plik ustawień ma zaledwie kilka KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Plik ramek „%1” w archiwum jest zdecydowanie za duży: ma ponad %2 KiB; plik ramek ma zaledwie kilka KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Nie udało się wprowadzić ramek: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Nie udało się wprowadzić ustawień: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Nie udało się rozpakować archiwum</translation>
        </message>
    </context>
</TS>
