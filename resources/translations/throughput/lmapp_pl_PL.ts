<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Wydruk %1 przeniesiono z drukarki %2 na drukarkę %3: drukarka %2 nie mogła drukować przez %4 s</translation>
        </message>
    </context>
</TS>
