<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Fișierul imprimat %1 rămâne în %2 deoarece %3 și nu a putut fi marcat ca imprimat (%4). Scoateți-l de acolo: o pornire l-ar imprima din nou</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 din %2 nu se imprimă: este o legătură simbolică al cărei nume nu este UTF-8 valid</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 din %2 nu se imprimă: este o legătură simbolică</translation>
        </message>
    </context>
</TS>
