<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Aiemman ajon jonoon jättämä tulostustiedosto %1 poistettiin: sen valokuva %2 on yhä valvotussa kansiossa ja tulostetaan sieltä</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Kaksipuolisen tulosteen tiedostoa %1, jonka aiempi ajo jätti jonoon, ei tulosteta: sen toisen puolen tiedosto puuttuu. Se säilytetään kansiossa %2: tulosta se käsin toisen puolensa kanssa</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Kaksipuolisen tulosteen tiedostolla %1, jonka aiempi ajo jätti jonoon, on %2 tulostetta enemmän kuin sen toisella puolella %3; niitä ei tulosteta yksinään. Se säilytetään kansiossa %4: tulosta ne käsin toisen puolensa kanssa</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Tulostettua tiedostoa %1 kansiossa %2 ei voitu merkitä arkistoitavaksi ennen pysähtymistä: arkistoi se sieltä käsin</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Valvottuihin kansioihinsa jätettyjen kuvien luetteloa %1 ei voitu kirjoittaa ennen pysähtymistä (%2). Tulostettu tiedosto %3 poistettiin nyt valvotusta kansiosta %4, jotta sitä ei tulosteta uudelleen</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Valvottuihin kansioihinsa jätettyjen kuvien luetteloa %1 ei voitu kirjoittaa ennen pysähtymistä (%2). Tulostettu tiedosto %3 on yhä valvotussa kansiossa %4: poista se sieltä ennen seuraavaa käynnistystä, tai se tulostetaan uudelleen</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimelle %2, kun asema pysähtyi, ja se on ehkä tulostunut: tätä tulostetta ei tehdä uudelleen, sen muut tulosteet (%3) tehdään. Tiedosto säilytetään kansiossa %4: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimelle %2, kun asema pysähtyi, ja se on ehkä tulostunut: sitä ei tulosteta uudelleen. Se säilytetään kansiossa %3: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
    </context>
</TS>
