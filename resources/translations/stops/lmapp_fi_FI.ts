<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Aiemman ajon jonoon jättämä tulostustiedosto %1 poistettiin: sen valokuva %2 on yhä valvotussa kansiossa ja tulostetaan sieltä</translation>
        </message>
    </context>
</TS>
