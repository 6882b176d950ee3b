<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Die Druckdatei %1, die ein früherer Lauf in der Warteschlange hinterlassen hat, wurde entfernt: ihr Foto %2 liegt noch im überwachten Ordner und wird von dort gedruckt</translation>
        </message>
    </context>
</TS>
