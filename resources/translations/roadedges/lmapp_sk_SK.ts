<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Vytlačený súbor %1 zostáva v %2, pretože %3, a nepodarilo sa ho označiť ako vytlačený (%4). Odstráňte ho odtiaľ: pri ďalšom spustení by sa vytlačil znova</translation>
        </message>
    </context>
</TS>
