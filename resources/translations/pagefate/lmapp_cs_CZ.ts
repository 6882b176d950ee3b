<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Tiskový soubor %1 byl na cestě do tiskárny %2 a možná se vytiskl: tiskárna to nedokázala určit. Tento tisk se znovu neprovede. Soubor je uložen v %3: pokud stránka chybí, vytiskněte jej odtud znovu</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tiskový soubor %1 čeká: jeho záznam nelze zapsat (%2). Vytiskne se, jakmile bude možné záznam zapsat</translation>
        </message>
    </context>
</TS>
