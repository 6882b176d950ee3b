<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>La impresión de %1 se ha trasladado de la impresora %2 a la impresora %3: la impresora %2 no ha podido imprimir durante %4 segundos</translation>
        </message>
    </context>
</TS>
