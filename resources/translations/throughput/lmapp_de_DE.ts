<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Der Druck von %1 wurde von Drucker %2 auf Drucker %3 verlegt: Drucker %2 konnte seit %4 Sekunden nicht drucken</translation>
        </message>
    </context>
</TS>
