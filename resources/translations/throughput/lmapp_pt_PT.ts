<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>A impressão de %1 foi transferida da impressora %2 para a impressora %3: a impressora %2 não conseguiu imprimir durante %4 segundos</translation>
        </message>
    </context>
</TS>
