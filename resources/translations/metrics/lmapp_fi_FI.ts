<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Tiedostoa %1 kansiossa %2 ei siirretty kansioon %3, joka on mittayksikön vaihduttua sen tulostuskoon kansio, koska siellä on samanniminen tiedosto; siirrä se sinne toisella nimellä tulostaaksesi sen</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Tiedostoa %1 kansiossa %2 ei voitu siirtää kansioon %3, joka on mittayksikön vaihduttua sen tulostuskoon kansio; siirrä se sinne tulostaaksesi sen</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Mittayksikkö vaihtui: %n tiedosto kansiosta %1 siirrettiin kansioon %2, joka on nyt sen tulostuskoon kansio</numerusform>
                <numerusform>Mittayksikkö vaihtui: %n tiedostoa kansiosta %1 siirrettiin kansioon %2, joka on nyt niiden tulostuskoon kansio</numerusform>
            </translation>
        </message>
    </context>
</TS>
