<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Печать %1 перенесена с принтера %2 на принтер %3: принтер %2 не мог печатать в течение %4 с</translation>
        </message>
    </context>
</TS>
