<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Soubor %1 v %2 nebyl přesunut do %3, složky jeho velikosti tisku od změny jednotek, protože tam je soubor stejného názvu; přesuňte ho tam pod jiným názvem, aby se vytiskl</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Soubor %1 v %2 nebylo možné přesunout do %3, složky jeho velikosti tisku od změny jednotek; přesuňte ho tam, aby se vytiskl</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Jednotky se změnily: %n soubor z %1 byl přesunut do %2, nyní složky jeho velikosti tisku</numerusform>
                <numerusform>Jednotky se změnily: %n soubory z %1 byly přesunuty do %2, nyní složky jejich velikosti tisku</numerusform>
                <numerusform>Jednotky se změnily: %n souborů z %1 bylo přesunuto do %2, nyní složky jejich velikosti tisku</numerusform>
            </translation>
        </message>
    </context>
</TS>
