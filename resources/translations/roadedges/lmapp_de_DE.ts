<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Die gedruckte Datei %1 bleibt in %2, weil %3, und sie konnte nicht als gedruckt markiert werden (%4). Entfernen Sie sie dort: ein Start würde sie erneut drucken</translation>
        </message>
    </context>
</TS>
