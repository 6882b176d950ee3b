<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Tlačový súbor %1, ktorý vo fronte zanechal predchádzajúci beh, bol odstránený: jeho fotografia %2 je stále v sledovanom priečinku a tlačí sa odtiaľ</translation>
        </message>
    </context>
</TS>
