<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>La stampa di %1 è stata spostata dalla stampante %2 alla stampante %3: la stampante %2 non riesce a stampare da %4 secondi</translation>
        </message>
    </context>
</TS>
