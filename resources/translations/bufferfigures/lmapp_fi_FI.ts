<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Vapaat puskurit: %1, sen mallissa %2: sammuta ja käynnistä se; se tulostaa, kun ne näyttävät joutilaana taas %1</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Tulostaa omalla puskuriluvullaan, %1 (sen mallissa %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Tulostimen %1 vapaat tulostuspuskurit näyttävät %2, kun siinä ei ole mitään (joutilaana, sille ei ole lähetetty mitään), kun taas mallissa %3 niitä on %4. Asema käyttää tästä lähtien lukua %2 tämän tulostimen omana lukuna, myös uudelleenkäynnistyksen jälkeen, ja tulostaa sillä: mitään ei tarvitse tehdä</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Tulostimen %1 vapaat tulostuspuskurit näyttävät %2, vaikka sille ei ole mitään matkalla, kun taas mallissa %3 niitä on %4, kun siinä ei ole mitään. Se ei saa uutta sivua niin kauan kuin asema ei voi tietää, onko siinä tulostumaton sivu. Sammuta tulostin %1 ja käynnistä se uudelleen: jos ne näyttävät joutilaana taas %2, asema käyttää lukua %2 tämän tulostimen omana lukuna ja tulostaa sillä</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Tulostimien omia puskurilukuja %1 ei voitu lukea (%2) eikä siirtää sivuun: tiedosto jää ennalleen, eikä siihen kirjoiteta mitään ennen seuraavaa käynnistystä. Tulostin, jonka puskurit poikkeavat sen mallin puskureista, osoittaa lukunsa uudelleen</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Tulostimien omia puskurilukuja %1 ei voitu lukea (%2), ja ne siirrettiin kohteeseen %3. Tulostin, jonka puskurit poikkeavat sen mallin puskureista, osoittaa lukunsa uudelleen</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Tulostimien omia puskurilukuja ei voitu kirjoittaa kohteeseen %1 (%2). Ne ovat voimassa aseman ollessa käynnissä, ja luettelo kirjoitetaan uudelleen, kunnes se onnistuu</translation>
        </message>
    </context>
</TS>
