<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Tulostiedostoa %1 ei tulosteta toistaiseksi: sen tietuetta ei voitu kirjoittaa (%2). Se odottaa ja tulostuu, kun tietue voidaan kirjoittaa</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Tulostustiedoston %1 sivu tulostui, mutta sen laskentaa ei voitu kirjoittaa (%2). Tulostetta ei tehdä uudelleen; tiedoston muut tulosteet odottavat, kunnes laskenta voidaan kirjoittaa</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Tulostiedostoa %1, jonka aiempi ajo jätti jonoon, ei tulosteta: se voi olla tehty mistä tahansa kuvista %2, jotka tulostetaan valvotusta kansiosta. Se säilytetään kansiossa %3</translation>
        </message>
    </context>
</TS>
