<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</translation>
        </message>
    </context>
</TS>
