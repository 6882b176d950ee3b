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
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 v %2 sa netlačí: je to symbolický odkaz, ktorého názov nie je platné UTF-8</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 v %2 sa netlačí: je to symbolický odkaz</translation>
        </message>
    </context>
</TS>
