<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>sen kanssa muotojen kehystiedostot olisivat yhteensä yli %1 MiB, enemmän kuin asema lukee</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>sen kanssa muodoilla olisi yhteensä yli %1 kehystä ja kuviota, enemmän kuin asema lukee</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>Elementillä ”%1” on määrite ”%2”, jota asema ei koskaan kirjoita.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Elementti ”%1” sisältää elementin ”%2” useammin kuin kerran.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Elementti ”%1” sisältää elementin ”%2”, jota asema ei koskaan kirjoita siihen.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Muodoilla on jo yhteensä %1 kehystä ja kuviota, enempää asemaan ei mahdu. Poista yksi mistä tahansa muodosta lisätäksesi uuden.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Keskeytynyt asetusten tuonti peruttiin käynnistyksessä: aiempi kansio ”%1” on taas tietovarastossa, ja sen paikalla ollut kansio säilytettiin nimellä %2, koska asema ei voi tietää, loiko tuonti sen. Tarkista se ja poista se, kun sitä ei tarvita.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>%1 tiedostoa, joiden nimessä on ohjausmerkkejä tai virheellistä UTF-8:aa, jätettiin pois: mikään loki ei ole sen niminen</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Jo ilmoitettujen symbolisten linkkien luetteloa %1 ei voi lukea (%2), eikä sitä voitu siirtää syrjään (%3): valvotuissa kansioissa nyt olevia symbolisia linkkejä ei tulosteta eikä mainita enää yksitellen</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Jo ilmoitettujen symbolisten linkkien luetteloa %1 ei voi lukea (%2); se säilytettiin nimellä %3: valvotuissa kansioissa nyt olevia symbolisia linkkejä ei tulosteta eikä mainita enää yksitellen</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Valvotuissa kansioissa on yli %L1 symbolista linkkiä: mitään niistä ei tulosteta, eikä ensimmäisten %L1 jälkeisiä linkkejä mainita yksitellen</translation>
        </message>
    </context>
</TS>
