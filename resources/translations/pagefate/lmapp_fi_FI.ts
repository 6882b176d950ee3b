<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Tulostustiedosto %1 oli matkalla tulostimeen %2 ja on ehkä tulostunut: tulostin ei pystynyt kertomaan sitä. Tulostetta ei tehdä uudelleen. Tiedosto on tallessa kansiossa %3: tulosta se sieltä uudelleen, jos sivu puuttuu</translation>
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
