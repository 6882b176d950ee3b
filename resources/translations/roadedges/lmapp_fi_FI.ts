<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Tulostettu tiedosto %1 jää kansioon %2, koska %3, eikä sitä voitu merkitä tulostetuksi (%4). Poista se sieltä: käynnistys tulostaisi sen uudelleen</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>Kohdetta %1 kansiossa %2 ei tulosteta: se on symbolinen linkki, jonka nimi ei ole kelvollista UTF-8:aa</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>Kohdetta %1 kansiossa %2 ei tulosteta: se on symbolinen linkki</translation>
        </message>
    </context>
</TS>
