<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Tlačový súbor %1 bol na ceste do tlačiarne %2 a možno sa vytlačil: tlačiareň to nevedela určiť. Táto tlač sa znova nevykoná. Súbor je uložený v %3: ak strana chýba, vytlačte ho odtiaľ znova</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tlačový súbor %1 bol na ceste k tlačiarni %2 a možno bol vytlačený: %3. Táto tlač sa neopakuje. Súbor je uložený v %4: ak stránka chýba, vytlačte ho odtiaľ znova</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Tlačový súbor %1 bol na ceste k tlačiarni %2, ktorá nie je pripojená: stránka čaká na túto tlačiareň a jej počítadlo po jej návrate rozhodne, či bola vytlačená. Ak tlačiareň zostane preč %3 h, súbor sa uloží do %4 a počíta sa ako vytlačený</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>jeho tlačový príkaz sa k tlačiarni nedostal ani po %1 pokusoch a tlačiareň možno stránku stále drží. Vypnite a zapnite tlačiareň %2: kým ju môže držať, nedostane žiadnu novú stránku</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>tlačiareň nebola znova pripojená do %1 h</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>počítadlo tlačiarne sa nepodarilo prečítať</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>počítadlo tlačiarne vzrástlo o inú hodnotu, než koľko počíta táto stránka (vlastná tlač tlačiarne alebo započítané zaseknutie)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>počítadlo tlačiarne kleslo</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Vypnite ju a zapnite: možno stále drží nevytlačenú stránku a dovtedy nedostane novú stránku</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tlačový súbor %1 čaká: jeho záznam sa nepodarilo zapísať (%2). Vytlačí sa, hneď ako sa záznam dá zapísať</translation>
        </message>
    </context>
</TS>
