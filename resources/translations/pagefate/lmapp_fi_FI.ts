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
            <translation>Tulostetiedosto %1 oli matkalla tulostimeen %2 ja on ehkä tulostunut: %3. Tätä tulostetta ei tehdä uudelleen. Tiedosto säilytetään kansiossa %4: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Tulostetiedosto %1 oli matkalla tulostimeen %2, joka ei ole kytkettynä: sivu odottaa tätä tulostinta, ja sen laskuri ratkaisee sen palattua, tulostuiko sivu. Jos tulostin on poissa %3 tuntia, tiedosto säilytetään kansiossa %4 ja se lasketaan tulostetuksi</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>sen tulostuskomento ei tavoittanut tulostinta %1 yrityksen jälkeen, ja tulostimessa voi yhä olla sivu. Sammuta tulostin %2 ja käynnistä se uudelleen: se ei saa uutta sivua niin kauan kuin sivu voi olla siinä</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>tulostinta ei kytketty uudelleen %1 tunnin kuluessa</translation>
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
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tulostustiedosto %1 odottaa: sen tietuetta ei voitu kirjoittaa (%2). Se tulostetaan, kun tietueen voi kirjoittaa</translation>
        </message>
    </context>
</TS>
