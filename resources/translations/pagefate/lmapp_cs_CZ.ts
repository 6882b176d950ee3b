<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Tiskový soubor %1 byl na cestě do tiskárny %2 a možná se vytiskl: tiskárna to nedokázala určit. Tento tisk se znovu neprovede. Soubor je uložen v %3: pokud stránka chybí, vytiskněte jej odtud znovu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tiskový soubor %1 byl na cestě k tiskárně %2 a možná byl vytištěn: %3. Tento tisk se neopakuje. Soubor je uložen v %4: pokud stránka chybí, vytiskněte ho odtud znovu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Tiskový soubor %1 byl na cestě k tiskárně %2, která není připojena: stránka čeká na tuto tiskárnu a její počítadlo rozhodne po jejím návratu, zda byla vytištěna. Zůstane-li tiskárna pryč %3 h, soubor se uloží do %4 a počítá se jako vytištěný</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>jeho tiskový příkaz nedorazil k tiskárně ani po %1 pokusech a tiskárna možná stránku stále drží. Vypněte a zapněte tiskárnu %2: dokud ji může držet, nedostane žádnou novou stránku</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>tiskárna nebyla znovu připojena do %1 h</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>počítadlo tiskárny nešlo přečíst</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>počítadlo tiskárny vzrostlo o jinou hodnotu, než kolik počítá tato stránka (vlastní tisk tiskárny nebo započítané zaseknutí)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>počítadlo tiskárny kleslo</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Vypněte ji a zapněte: možná stále drží nevytištěnou stránku a do té doby nedostane novou stránku</translation>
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
