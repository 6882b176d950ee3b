<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Tlač %1 bola presunutá z tlačiarne %2 na tlačiareň %3: tlačiareň %2 nemohla tlačiť %4 s</translation>
        </message>
    </context>
</TS>
