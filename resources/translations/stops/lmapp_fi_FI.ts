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
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimelle %2, kun asema pysähtyi, ja se on ehkä tulostunut: tätä tulostetta ei tehdä uudelleen, sen muut tulosteet (%3) tehdään. Tiedosto säilytetään kansiossa %4: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimelle %2, kun asema pysähtyi, ja se on ehkä tulostunut: sitä ei tulosteta uudelleen. Se säilytetään kansiossa %3: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Kaksipuolisen tulosteen tiedostoa %1, jonka aiempi ajo jätti jonoon, ei tulosteta: sen toisen puolen tiedosto puuttuu. Se säilytetään kansiossa %2: tulosta se käsin toisen puolensa kanssa</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Kaksipuolisen tulosteen tiedostolla %1, jonka aiempi ajo jätti jonoon, on %2 tulostetta enemmän kuin sen toisella puolella %3; niitä ei tulosteta yksinään. Se säilytetään kansiossa %4: tulosta ne käsin toisen puolensa kanssa</translation>
        </message>
    </context>
</TS>
