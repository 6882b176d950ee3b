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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>tiskárna nebyla znovu připojena do %1 h. Vrátí-li se tiskárna %2, vypněte ji a zapněte: do té doby nedostane novou stránku</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>není známo, kde stálo počítadlo tiskárny před stránkou (tiskárna pracovala, nebo ještě nebyla přečtena prázdná, když k ní stránka šla; nebo se stanice zastavila, když k ní byly na cestě dvě stránky)</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Tiskový soubor %1 byl na cestě do tiskárny %2, která není připojena: jeho stránka čeká v této tiskárně bez příkazu k tisku a dokončí se, jakmile se tiskárna vrátí. Zůstane-li tiskárna pryč %3 h, soubor se vytiskne znovu</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Připojte ji znovu: čeká na ni stránka na cestě k ní</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Tiskárna %1 už nedrží stránku, kvůli které byla blokována, a znovu přijímá stránky. Její počítadlo se během blokace pohnulo: možná vytiskla tu stránku nebo vlastní tisky</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Tiskárna %1 drží stránku, která nikdy nedostala příkaz k tisku (stanice se možná zastavila během odesílání). Vypněte a zapněte tiskárnu %1: do té doby nedostane novou stránku</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Tiskový soubor %1 čekal %2 h na tiskárnu %3 bez příkazu k tisku a vytiskne se znovu. Vrátí-li se tiskárna %3, vypněte ji a zapněte: do té doby nedostane novou stránku</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Tiskový soubor %1 byl na cestě do tiskárny %2, která není připojena: tiskárna držela jeho stránku, aniž by ji vytiskla, a stránka se dokončí, jakmile se tiskárna vrátí. Zůstane-li tiskárna pryč %3 h, soubor se vytiskne znovu</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Tiskový soubor %1 se nevytiskl: tiskárna %3 držela jeho stránku, aniž by ji vytiskla, a pak byla %2 h pryč nebo nešla přečíst. Vytiskne se znovu. Jakmile se tiskárna %3 vrátí, vypněte ji a zapněte: do té doby nedostane novou stránku</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Tiskový soubor %1 se nevytiskl: tiskárna %2 už nedrží jeho stránku a její počítadlo se nepohnulo. Vytiskne se znovu, jednou</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Tiskový soubor %1 se nevytiskl: tiskárna %2 držela jeho stránku, aniž by ji vytiskla, a už ji nedrží (počítadlo mezitím posunuly její vlastní tisky). Vytiskne se znovu, jednou</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Tiskárna %1 je zpět a její počítadlo ukazuje, že se tiskový soubor %2 vytiskl: znovu se netiskne</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Tisk čeká: tiskárna %1 možná drží nevytištěnou stránku a nepřijme stránku, dokud nebude vypnuta a zapnuta (formát %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Stránka tiskového souboru %1 se možná vytiskla a její počet nešlo zapsat (%2). Tento tisk se neopakuje; ostatní tisky souboru čekají, dokud nepůjde počet zapsat</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Tiskárna %1 je zpět a ukazuje, že tiskový soubor %2 se nevytiskl: nedrží žádnou stránku a její počítadlo stojí tam, kde stálo před touto stránkou. Soubor byl započten jako vytištěný, zatímco tiskárna nebyla připojena: vytiskněte ho znovu z jeho kopie v %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po %n pokusu a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</numerusform>
                <numerusform>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po %n pokusech a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</numerusform>
                <numerusform>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po %n pokusech a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po nejvýše %n pokusu a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</numerusform>
                <numerusform>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po nejvýše %n pokusech a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</numerusform>
                <numerusform>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po nejvýše %n pokusech a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>jeho tiskový příkaz nedorazil k tiskárně ani po %n pokusu a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</numerusform>
                <numerusform>jeho tiskový příkaz nedorazil k tiskárně ani po %n pokusech a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</numerusform>
                <numerusform>jeho tiskový příkaz nedorazil k tiskárně ani po %n pokusech a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>jeho tiskový příkaz nedorazil k tiskárně ani po nejvýše %n pokusu a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</numerusform>
                <numerusform>jeho tiskový příkaz nedorazil k tiskárně ani po nejvýše %n pokusech a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</numerusform>
                <numerusform>jeho tiskový příkaz nedorazil k tiskárně ani po nejvýše %n pokusech a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Seznam blokovaných tiskáren nešlo zapsat do %1 (%2). Tiskárny zůstávají blokované, dokud stanice běží, a seznam se zapisuje znovu, dokud se zápis nepodaří</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Seznam blokovaných tiskáren %1 nešlo přečíst (%2) ani přesunout stranou: zůstává, jak je, a do dalšího spuštění se do něj nezapíše žádná blokovaná tiskárna. Vypněte a zapněte každou tiskárnu, která může stále držet nevytištěnou stránku</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Seznam blokovaných tiskáren %1 nešlo přečíst (%2) a byl přesunut do %3. Vypněte a zapněte každou tiskárnu, která může stále držet nevytištěnou stránku</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>počítadlo tiskárny se pohnulo, zatímco držela stránku nevytištěnou: vlastní tisk tiskárny, nebo se stránka vytiskla se zpožděním</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>počítadlo tiskárny vzrostlo poté, co bylo přečteno, že tiskárna nic nedrží a její počítadlo stojí tam, kde stálo před stránkou: vlastní tisk tiskárny, nebo to čtení bylo chybné</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tiskový soubor %1 čeká: jeho záznam nelze zapsat (%2). Vytiskne se, jakmile bude možné záznam zapsat</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>jeho tiskový příkaz nedorazil k tiskárně ani po %1 pokusech a tiskárna neukazuje, zda stránku stále drží. Vypněte a zapněte tiskárnu %2, aby ji už nedržela</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Tiskárna %1 je zpět a ukazuje, že tiskový soubor %2 se nevytiskl: nedrží žádnou stránku a její počítadlo stojí tam, kde stálo před touto stránkou. Soubor byl započten jako vytištěný, zatímco tiskárna nebyla připojena: vytiskněte ho znovu z uložené kopie</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Příkaz k tisku souboru %1 nedorazil do tiskárny %2 ani po %3 pokusech a tiskárna stránku stále drží. Vypněte a zapněte tiskárnu %2: soubor se pak vytiskne jednou a tiskárna do té doby nedostane novou stránku</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tiskový soubor %1 čeká: jeho záznam nelze zapsat (%2). Vytiskne se, jakmile bude možné záznam zapsat</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>počítadlo tiskárny se pohnulo, zatímco držela stránku nevytištěnou: vlastní tisk tiskárny, nebo se stránka vytiskla se zpožděním</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Seznam blokovaných tiskáren %1 nešlo přečíst (%2) a byl přesunut do %3. Vypněte a zapněte každou tiskárnu, která může stále držet nevytištěnou stránku</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Seznam blokovaných tiskáren %1 nešlo přečíst (%2) ani přesunout stranou: zůstává, jak je, a do dalšího spuštění se do něj nezapíše žádná blokovaná tiskárna. Vypněte a zapněte každou tiskárnu, která může stále držet nevytištěnou stránku</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Seznam blokovaných tiskáren nešlo zapsat do %1 (%2). Tiskárny zůstávají blokované, dokud stanice běží, a seznam se zapisuje znovu, dokud se zápis nepodaří</translation>
        </message>
    </context>
</TS>
