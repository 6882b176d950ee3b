<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Toinen asema (prosessi %1) toimii jo kansiossa %2; tämä ei käynnisty, jotta mitään valokuvaa ei tulosteta kahdesti</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Tiedostoa %1 ei voi poistaa valvotusta kansiosta %2 (vain luku?); se on valmisteltu tulostettavaksi eikä sitä tulosteta uudelleen niin kauan kuin se pysyy muuttumattomana</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Tiedosto %1 muuttui tulostuksen valmistelun aikana; luettu versio tulostetaan ja uusi valmistellaan uudelleen</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Tiedostoa %1 ei voitu valmistella tulostettavaksi: %2; sitä yritetään uudelleen</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Tiedostoa %1 ei voitu tulostaa: %2; se jää kansioonsa</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Kansio %1 puuttuu eikä sitä voitu luoda uudelleen; valokuvia ei oteta vastaan ennen kuin se on olemassa</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Kansio %1 puuttui ja se luotiin uudelleen</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Jonossa oleva tulostustiedosto %1 on vioittunut tai keskeneräinen ja se siirrettiin kohteeseen %2; sitä ei tulosteta</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Jonossa oleva tulostustiedosto %1 on vioittunut tai keskeneräinen; sitä ei tulosteta</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Valvottu kansio %1 puuttuu eikä sitä voitu luoda uudelleen</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Valvottu kansio %1 puuttui ja se luotiin uudelleen</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>tulostuksen valmistelu epäonnistui</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>se ei ole kuva</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>kuvamuotoa ei tueta</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>tulostustiedostoa ei voitu kirjoittaa (onko levy täynnä?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>tiedosto on tyhjä</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>kuva on vioittunut</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>kuva on yhä keskeneräinen %1 sekunnin jälkeen</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>kuvan purkaminen vaatisi yli %1 Mt muistia</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Tiedostoa %1 ei voi poistaa valvotusta kansiosta %2 (vain luku?); se on valmisteltu tulostusta varten. Uudelleen tulostettavaksi kiellettyjen kuvien luetteloa %3 ei voitu kirjoittaa (%4); sitä yritetään uudelleen aseman ollessa käynnissä. Jos asema pysähtyy ennen kuin se on kirjoitettu, poista tiedosto ensin valvotusta kansiosta, muuten se tulostetaan uudelleen</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Valvottuihin kansioihinsa jätettyjen kuvien luettelo %1 voitiin nyt kirjoittaa: niitä ei tulosteta uudelleen, kun ne ovat muuttumattomia</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Tulostettu tiedosto %1 jää kohteeseen %2, koska %3; se on merkitty tulostetuksi eikä sitä tulosteta uudelleen</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Tulostettu tiedosto %1 siirrettiin kohteeseen %2, koska %3; sitä ei tulosteta uudelleen</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>sitä ei voitu arkistoida</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>sitä ei voitu poistaa</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Tulostettu tiedosto %1 kansiossa %2 voitiin nyt merkitä: se arkistoidaan seuraavassa käynnistyksessä</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Tulostettu tiedosto %1 siirrettiin kansioon %2, koska sitä ei voitu arkistoida; sitä ei tulosteta uudelleen. Sen merkintää arkistointiin seuraavassa käynnistyksessä ei voitu kirjoittaa (%3); sitä yritetään uudelleen aseman ollessa käynnissä. Jos asema pysähtyy sitä ennen, arkistoi tiedosto sieltä käsin</translation>
        </message>
    </context>
</TS>
