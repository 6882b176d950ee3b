<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>Imprimarea lui %1 a fost mutată de pe imprimanta %2 pe imprimanta %3: imprimanta %2 nu a putut imprima timp de %4 secunde</translation>
        </message>
    </context>
</TS>
