<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Tisk %1 byl přesunut z tiskárny %2 na tiskárnu %3: tiskárna %2 nemohla tisknout %4 s</translation>
        </message>
    </context>
</TS>
