<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Die Sperrdatei %1 der Station kann nicht geöffnet oder gesperrt werden (%2); diese Station startet nicht, damit kein Foto doppelt gedruckt wird</translation>
        </message>
    </context>
</TS>
