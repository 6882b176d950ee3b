<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Tlačový súbor %1, ktorý vo fronte zanechal predchádzajúci beh, bol odstránený: jeho fotografia %2 je stále v sledovanom priečinku a tlačí sa odtiaľ</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Súbor obojstrannej tlače %1, ktorý vo fronte zanechal predchádzajúci beh, sa netlačí: chýba súbor jeho druhej strany. Je uložený v %2: vytlačte ho ručne s jeho druhou stranou</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Súbor obojstrannej tlače %1, ktorý vo fronte zanechal predchádzajúci beh, má o %2 výtlačkov viac než jeho druhá strana %3; tie sa samostatne netlačia. Je uložený v %4: vytlačte ich ručne s ich druhou stranou</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Vytlačený súbor %1 v %2 sa pred zastavením nepodarilo označiť na archiváciu: archivujte ho odtiaľ ručne</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Zoznam fotografií ponechaných v ich sledovaných priečinkoch, %1, sa pred zastavením nepodarilo zapísať (%2). Vytlačený súbor %3 bol teraz odstránený zo sledovaného priečinka %4, aby sa znova nevytlačil</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Zoznam fotografií ponechaných v ich sledovaných priečinkoch, %1, sa pred zastavením nepodarilo zapísať (%2). Vytlačený súbor %3 je stále v sledovanom priečinku %4: odstráňte ho odtiaľ pred ďalším spustením, inak sa znova vytlačí</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tlačový súbor %1 bol na ceste k tlačiarni %2, keď sa stanica zastavila, a mohol sa vytlačiť: táto tlač sa neopakuje, jeho ďalšie tlače (%3) áno. Súbor je uložený v %4: ak strana chýba, vytlačte ho odtiaľ znova</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Tlačový súbor %1 bol na ceste k tlačiarni %2, keď sa stanica zastavila, a mohol sa vytlačiť: znova sa netlačí. Je uložený v %3: ak strana chýba, vytlačte ho odtiaľ znova</translation>
        </message>
    </context>
</TS>
