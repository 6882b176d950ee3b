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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>tlačiareň nebola znova pripojená do %1 h. Ak sa tlačiareň %2 vráti, vypnite ju a zapnite: dovtedy nedostane novú stranu</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>nie je známe, kde stálo počítadlo tlačiarne pred stranou (tlačiareň pracovala alebo ešte nebola prečítaná prázdna, keď k nej strana išla; alebo sa stanica zastavila, keď k nej boli na ceste dve strany)</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Tlačový súbor %1 bol na ceste do tlačiarne %2, ktorá nie je pripojená: jeho strana čaká v tejto tlačiarni bez príkazu na tlač a dokončí sa, keď sa tlačiareň vráti. Ak tlačiareň zostane preč %3 h, súbor sa vytlačí znova</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Pripojte ju znova: čaká na ňu strana na ceste k nej</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Tlačiareň %1 už nedrží stranu, pre ktorú bola blokovaná, a znova prijíma strany. Jej počítadlo sa počas blokovania pohlo: možno vytlačila tú stranu alebo vlastné tlače</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Tlačiareň %1 drží stranu, ktorá nikdy nedostala príkaz na tlač (stanica sa možno zastavila počas odosielania). Vypnite a zapnite tlačiareň %1: dovtedy nedostane novú stranu</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Tlačový súbor %1 čakal %2 h na tlačiareň %3 bez príkazu na tlač a vytlačí sa znova. Ak sa tlačiareň %3 vráti, vypnite ju a zapnite: dovtedy nedostane novú stranu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Tlačový súbor %1 bol na ceste do tlačiarne %2, ktorá nie je pripojená: tlačiareň držala jeho stranu bez toho, aby ju vytlačila, a strana sa dokončí, keď sa tlačiareň vráti. Ak tlačiareň zostane preč %3 h, súbor sa vytlačí znova</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Tlačový súbor %1 sa nevytlačil: tlačiareň %3 držala jeho stranu bez toho, aby ju vytlačila, a potom bola %2 h preč alebo sa nedala prečítať. Vytlačí sa znova. Keď sa tlačiareň %3 vráti, vypnite ju a zapnite: dovtedy nedostane novú stranu</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Tlačový súbor %1 sa nevytlačil: tlačiareň %2 už nedrží jeho stranu a jej počítadlo sa nepohlo. Vytlačí sa znova, raz</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Tlačový súbor %1 sa nevytlačil: tlačiareň %2 držala jeho stranu bez toho, aby ju vytlačila, a už ju nedrží (počítadlo medzitým posunuli jej vlastné výtlačky). Vytlačí sa znova, raz</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Tlačiareň %1 je späť a jej počítadlo ukazuje, že sa tlačový súbor %2 vytlačil: znova sa netlačí</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Tlač čaká: tlačiareň %1 možno drží nevytlačenú stranu a neprijme stranu, kým nebude vypnutá a zapnutá (formát %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Strana tlačového súboru %1 sa možno vytlačila a jej počet sa nepodarilo zapísať (%2). Táto tlač sa neopakuje; ostatné tlače súboru čakajú, kým sa počet nebude dať zapísať</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Tlačiareň %1 je späť a ukazuje, že tlačový súbor %2 sa nevytlačil: nedrží žiadnu stránku a jej počítadlo stojí tam, kde stálo pred touto stránkou. Súbor bol započítaný ako vytlačený, kým tlačiareň nebola pripojená: vytlačte ho znova z jeho kópie v %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po %n pokuse a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</numerusform>
                <numerusform>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po %n pokusoch a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</numerusform>
                <numerusform>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po %n pokusoch a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po najviac %n pokuse a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</numerusform>
                <numerusform>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po najviac %n pokusoch a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</numerusform>
                <numerusform>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po najviac %n pokusoch a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>jeho tlačový príkaz sa k tlačiarni nedostal ani po %n pokuse a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</numerusform>
                <numerusform>jeho tlačový príkaz sa k tlačiarni nedostal ani po %n pokusoch a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</numerusform>
                <numerusform>jeho tlačový príkaz sa k tlačiarni nedostal ani po %n pokusoch a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>jeho tlačový príkaz sa k tlačiarni nedostal ani po najviac %n pokuse a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</numerusform>
                <numerusform>jeho tlačový príkaz sa k tlačiarni nedostal ani po najviac %n pokusoch a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</numerusform>
                <numerusform>jeho tlačový príkaz sa k tlačiarni nedostal ani po najviac %n pokusoch a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Zoznam zablokovaných tlačiarní sa nepodarilo zapísať do %1 (%2). Tlačiarne zostávajú zablokované, kým stanica beží, a zoznam sa zapisuje znova, kým sa zápis nepodarí</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Zoznam zablokovaných tlačiarní %1 sa nepodarilo prečítať (%2) ani odložiť nabok: zostáva, ako je, a do ďalšieho spustenia sa doň nezapíše žiadna zablokovaná tlačiareň. Vypnite a zapnite každú tlačiareň, ktorá môže ešte držať nevytlačenú stranu</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Zoznam zablokovaných tlačiarní %1 sa nepodarilo prečítať (%2) a bol presunutý do %3. Vypnite a zapnite každú tlačiareň, ktorá môže ešte držať nevytlačenú stranu</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>počítadlo tlačiarne sa pohlo, kým tlačiareň držala stranu nevytlačenú: vlastná tlač tlačiarne alebo sa strana vytlačila oneskorene</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>počítadlo tlačiarne narástlo po tom, čo sa prečítalo, že tlačiareň nič nedrží a jej počítadlo stojí tam, kde stálo pred stranou: vlastná tlač tlačiarne, alebo bolo to čítanie chybné</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tlačový súbor %1 čaká: jeho záznam sa nepodarilo zapísať (%2). Vytlačí sa, hneď ako sa záznam dá zapísať</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>jeho tlačový príkaz sa k tlačiarni nedostal ani po %1 pokusoch a tlačiareň neukazuje, či stránku stále drží. Vypnite a zapnite tlačiareň %2, aby ju už nedržala</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Tlačiareň %1 je späť a ukazuje, že tlačový súbor %2 sa nevytlačil: nedrží žiadnu stránku a jej počítadlo stojí tam, kde stálo pred touto stránkou. Súbor bol započítaný ako vytlačený, kým tlačiareň nebola pripojená: vytlačte ho znova z uloženej kópie</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Príkaz na tlač súboru %1 nedorazil do tlačiarne %2 ani po %3 pokusoch a tlačiareň stranu stále drží. Vypnite a zapnite tlačiareň %2: súbor sa potom vytlačí raz a tlačiareň dovtedy nedostane novú stranu</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tlačový súbor %1 čaká: jeho záznam sa nepodarilo zapísať (%2). Vytlačí sa, hneď ako sa záznam dá zapísať</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>počítadlo tlačiarne sa pohlo, kým tlačiareň držala stranu nevytlačenú: vlastná tlač tlačiarne alebo sa strana vytlačila oneskorene</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Zoznam zablokovaných tlačiarní %1 sa nepodarilo prečítať (%2) a bol presunutý do %3. Vypnite a zapnite každú tlačiareň, ktorá môže ešte držať nevytlačenú stranu</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Zoznam zablokovaných tlačiarní %1 sa nepodarilo prečítať (%2) ani odložiť nabok: zostáva, ako je, a do ďalšieho spustenia sa doň nezapíše žiadna zablokovaná tlačiareň. Vypnite a zapnite každú tlačiareň, ktorá môže ešte držať nevytlačenú stranu</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Zoznam zablokovaných tlačiarní sa nepodarilo zapísať do %1 (%2). Tlačiarne zostávajú zablokované, kým stanica beží, a zoznam sa zapisuje znova, kým sa zápis nepodarí</translation>
        </message>
    </context>
</TS>
