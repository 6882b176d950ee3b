<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Tiedosto %1 on valmisteltu tulostettavaksi, mutta sitä ei voitu poistaa valvotusta kansiosta %2 eikä palauttaa paikalleen: se on siellä piilotiedostona %3, kunnes se voidaan poistaa, viimeistään seuraavassa käynnistyksessä. Sitä ei tulosteta uudelleen</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Piilotiedosto %1 valvotussa kansiossa %2 on valokuva, jota aiempi ajo oli vapauttamassa, eikä siitä ole jäljellä tulostustiedostoa; sitä ei voitu palauttaa: nimeä se uudelleen tulostaaksesi sen</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Piilotiedosto %1 valvotussa kansiossa %2 on valokuva, jota aiempi ajo oli vapauttamassa, eikä siitä ole jäljellä tulostustiedostoa; se palautettiin nimellä %3 ja tulostetaan</translation>
        </message>
    </context>
</TS>
