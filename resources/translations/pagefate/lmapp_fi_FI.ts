<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimeen %2 ja on ehkä tulostunut: tulostin ei pystynyt kertomaan sitä. Tulostetta ei tehdä uudelleen. Tiedosto on tallessa kansiossa %3: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimeen %2 ja on ehkä tulostunut: %3. Tätä tulostetta ei tehdä uudelleen. Tiedosto säilytetään kansiossa %4: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimeen %2, joka ei ole kytkettynä: sivu odottaa tätä tulostinta, ja sen laskuri ratkaisee sen palattua, tulostuiko sivu. Jos tulostin on poissa %3 tuntia, tiedosto säilytetään kansiossa %4 ja se lasketaan tulostetuksi</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>tulostinta ei kytketty uudelleen %1 tunnin kuluessa. Jos tulostin %2 palaa, sammuta ja käynnistä se: se ei saa uutta sivua ennen sitä</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>ei tiedetä, missä tulostimen laskuri oli ennen sivua (tulostin oli työssä tai sitä ei ollut vielä luettu tyhjäksi, kun sivu lähti sille; tai asema pysähtyi, kun kaksi sivua oli matkalla sille)</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>tulostimen laskuria ei voitu lukea</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>tulostimen laskuri kasvoi eri määrällä kuin tämä sivu laskee (tulostimen oma tuloste tai sen laskema paperitukos)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>tulostimen laskuri meni taaksepäin</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Sammuta ja käynnistä se: siinä voi yhä olla tulostumaton sivu, eikä se saa uutta sivua ennen sitä</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimeen %2, joka ei ole kytkettynä: sen sivu odottaa tulostimessa ilman tulostuskomentoa ja viimeistellään, kun tulostin palaa. Jos tulostin on poissa %3 tuntia, tiedosto tulostetaan uudelleen</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Kytke se uudelleen: sille matkalla oleva sivu odottaa sitä</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Tulostin %1 ei enää pidä sivua, jonka takia se oli estetty, ja ottaa taas sivuja. Sen laskuri liikkui eston aikana: se on ehkä tulostanut sen sivun tai omia tulosteitaan</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Tulostin %1 pitää sivua, joka ei koskaan saanut tulostuskomentoaan (asema on ehkä pysähtynyt lähetyksen aikana). Sammuta ja käynnistä tulostin %1: se ei saa uutta sivua ennen sitä</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Tulostustiedosto %1 odotti %2 tuntia tulostinta %3 ilman tulostuskomentoa ja tulostetaan uudelleen. Jos tulostin %3 palaa, sammuta ja käynnistä se: se ei saa uutta sivua ennen sitä</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimeen %2, joka ei ole kytkettynä: tulostin piti sen sivua tulostamatta sitä, ja sivu viimeistellään, kun tulostin palaa. Jos tulostin on poissa %3 tuntia, tiedosto tulostetaan uudelleen</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Tulostustiedostoa %1 ei tulostettu: tulostin %3 piti sen sivua tulostamatta sitä ja oli sitten %2 tuntia poissa tai sitä ei voitu lukea. Se tulostetaan uudelleen. Kun tulostin %3 palaa, sammuta ja käynnistä se: se ei saa uutta sivua ennen sitä</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Tulostustiedostoa %1 ei tulostettu: tulostin %2 ei enää pidä sen sivua, eikä sen laskuri liikkunut. Se tulostetaan uudelleen, kerran</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Tulostustiedostoa %1 ei tulostettu: tulostin %2 piti sen sivua tulostamatta sitä eikä enää pidä sitä (sen laskuria liikuttivat sillä välin sen omat tulosteet). Se tulostetaan uudelleen, kerran</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Tulostin %1 on palannut, ja sen laskuri näyttää, että tulostustiedosto %2 tulostui: sitä ei tulosteta uudelleen</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Tuloste odottaa: tulostin %1 pitää ehkä yhä tulostumatonta sivua eikä ota sivua, ennen kuin se sammutetaan ja käynnistetään (muoto %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Tulostustiedoston %1 sivu on ehkä tulostunut, eikä sen määrää voitu kirjoittaa (%2). Tulostetta ei tehdä uudelleen; tiedoston muut tulosteet odottavat, kunnes määrä voidaan kirjoittaa</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Tulostin %1 on palannut ja näyttää, että tulostustiedostoa %2 ei tulostettu: siinä ei ole sivua, ja sen laskuri on siinä, missä se oli ennen tuota sivua. Tiedosto laskettiin tulostetuksi tulostimen ollessa poissa: tulosta se uudelleen sen kopiosta kansiossa %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Tiedoston %1 tulostuskomento ei saavuttanut tulostinta %2 %n yrityksen jälkeen, ja tulostin pitää yhä sivua. Sammuta ja käynnistä tulostin %2: tiedosto tulostetaan silloin kerran, eikä tulostin saa uutta sivua ennen sitä</numerusform>
                <numerusform>Tiedoston %1 tulostuskomento ei saavuttanut tulostinta %2 %n yrityksen jälkeen, ja tulostin pitää yhä sivua. Sammuta ja käynnistä tulostin %2: tiedosto tulostetaan silloin kerran, eikä tulostin saa uutta sivua ennen sitä</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Tiedoston %1 tulostuskomento ei saavuttanut tulostinta %2 enintään %n yrityksen jälkeen, ja tulostin pitää yhä sivua. Sammuta ja käynnistä tulostin %2: tiedosto tulostetaan silloin kerran, eikä tulostin saa uutta sivua ennen sitä</numerusform>
                <numerusform>Tiedoston %1 tulostuskomento ei saavuttanut tulostinta %2 enintään %n yrityksen jälkeen, ja tulostin pitää yhä sivua. Sammuta ja käynnistä tulostin %2: tiedosto tulostetaan silloin kerran, eikä tulostin saa uutta sivua ennen sitä</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>sen tulostuskomento ei tavoittanut tulostinta %n yrityksen jälkeen, eikä tulostin kerro, onko sivu yhä siinä. Sammuta tulostin %2 ja käynnistä se uudelleen, jotta sivu ei enää ole siinä</numerusform>
                <numerusform>sen tulostuskomento ei tavoittanut tulostinta %n yrityksen jälkeen, eikä tulostin kerro, onko sivu yhä siinä. Sammuta tulostin %2 ja käynnistä se uudelleen, jotta sivu ei enää ole siinä</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>sen tulostuskomento ei tavoittanut tulostinta enintään %n yrityksen jälkeen, eikä tulostin kerro, onko sivu yhä siinä. Sammuta tulostin %2 ja käynnistä se uudelleen, jotta sivu ei enää ole siinä</numerusform>
                <numerusform>sen tulostuskomento ei tavoittanut tulostinta enintään %n yrityksen jälkeen, eikä tulostin kerro, onko sivu yhä siinä. Sammuta tulostin %2 ja käynnistä se uudelleen, jotta sivu ei enää ole siinä</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Estettyjen tulostimien luetteloa ei voitu kirjoittaa kohteeseen %1 (%2). Tulostimet pysyvät estettyinä aseman ollessa käynnissä, ja luettelo kirjoitetaan uudelleen, kunnes se onnistuu</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Estettyjen tulostimien luetteloa %1 ei voitu lukea (%2) eikä siirtää sivuun: se jää ennalleen, eikä siihen kirjoiteta estettyjä tulostimia ennen seuraavaa käynnistystä. Sammuta ja käynnistä jokainen tulostin, jossa voi yhä olla tulostumaton sivu</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Estettyjen tulostimien luetteloa %1 ei voitu lukea (%2), ja se siirrettiin kohteeseen %3. Sammuta ja käynnistä jokainen tulostin, jossa voi yhä olla tulostumaton sivu</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>tulostimen laskuri muuttui, kun tulostin piti sivua tulostamattomana: tulostimen oma tuloste tai sivu itse tulostui myöhässä</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>tulostimen laskuri kasvoi sen jälkeen, kun tulostimen oli luettu olevan tyhjä ja sen laskurin olevan samassa lukemassa kuin ennen sivua: tulostimen oma tuloste, tai se lukema oli väärä</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tulostustiedosto %1 odottaa: sen tietuetta ei voitu kirjoittaa (%2). Se tulostetaan, kun tietueen voi kirjoittaa</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>sen tulostuskomento ei tavoittanut tulostinta %1 yrityksen jälkeen, eikä tulostin kerro, onko sivu yhä siinä. Sammuta tulostin %2 ja käynnistä se uudelleen, jotta sivu ei enää ole siinä</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Tulostin %1 on palannut ja näyttää, että tulostustiedostoa %2 ei tulostettu: siinä ei ole sivua, ja sen laskuri on siinä, missä se oli ennen tuota sivua. Tiedosto laskettiin tulostetuksi tulostimen ollessa poissa: tulosta se uudelleen tallennetusta kopiosta</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Tiedoston %1 tulostuskomento ei saavuttanut tulostinta %2 %3 yrityksen jälkeen, ja tulostin pitää yhä sivua. Sammuta ja käynnistä tulostin %2: tiedosto tulostetaan silloin kerran, eikä tulostin saa uutta sivua ennen sitä</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tulostustiedosto %1 odottaa: sen tietuetta ei voitu kirjoittaa (%2). Se tulostetaan, kun tietueen voi kirjoittaa</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>tulostimen laskuri muuttui, kun tulostin piti sivua tulostamattomana: tulostimen oma tuloste tai sivu itse tulostui myöhässä</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Estettyjen tulostimien luetteloa %1 ei voitu lukea (%2), ja se siirrettiin kohteeseen %3. Sammuta ja käynnistä jokainen tulostin, jossa voi yhä olla tulostumaton sivu</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Estettyjen tulostimien luetteloa %1 ei voitu lukea (%2) eikä siirtää sivuun: se jää ennalleen, eikä siihen kirjoiteta estettyjä tulostimia ennen seuraavaa käynnistystä. Sammuta ja käynnistä jokainen tulostin, jossa voi yhä olla tulostumaton sivu</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Estettyjen tulostimien luetteloa ei voitu kirjoittaa kohteeseen %1 (%2). Tulostimet pysyvät estettyinä aseman ollessa käynnissä, ja luettelo kirjoitetaan uudelleen, kunnes se onnistuu</translation>
        </message>
    </context>
</TS>
