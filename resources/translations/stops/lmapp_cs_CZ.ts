<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Tiskový soubor %1, který ve frontě zanechal předchozí běh, byl odstraněn: jeho fotografie %2 je stále ve sledované složce a tiskne se odtud</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Soubor oboustranného tisku %1, který ve frontě zanechal předchozí běh, se netiskne: chybí soubor jeho druhé strany. Je uložen v %2: vytiskněte jej ručně s jeho druhou stranou</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Soubor oboustranného tisku %1, který ve frontě zanechal předchozí běh, má o %2 výtisků více než jeho druhá strana %3; ty se samostatně netisknou. Je uložen v %4: vytiskněte je ručně s jejich druhou stranou</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Vytištěný soubor %1 v %2 se před zastavením nepodařilo označit k archivaci: archivujte jej odtud ručně</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Seznam fotografií ponechaných v jejich sledovaných složkách, %1, se před zastavením nepodařilo zapsat (%2). Vytištěný soubor %3 byl nyní smazán ze sledované složky %4, aby se znovu netiskl</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Seznam fotografií ponechaných v jejich sledovaných složkách, %1, se před zastavením nepodařilo zapsat (%2). Vytištěný soubor %3 je stále ve sledované složce %4: odstraňte jej odtud před příštím spuštěním, jinak se vytiskne znovu</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tiskový soubor %1 byl na cestě k tiskárně %2, když se stanice zastavila, a mohl se vytisknout: tento tisk se neopakuje, jeho další tisky (%3) ano. Soubor je uložen v %4: pokud stránka chybí, vytiskněte jej odtud znovu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Tiskový soubor %1 byl na cestě k tiskárně %2, když se stanice zastavila, a mohl se vytisknout: znovu se netiskne. Je uložen v %3: pokud stránka chybí, vytiskněte jej odtud znovu</translation>
        </message>
    </context>
</TS>
