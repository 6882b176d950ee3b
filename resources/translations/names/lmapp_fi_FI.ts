<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Kuvan %1 nimi kansiossa %2 ei ole kelvollista UTF-8:aa: se nimettiin uudelleen nimellä %3, jotta sen voi tulostaa</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Kuvaa %1 kansiossa %2 ei tulosteta: sen nimi ei ole kelvollista UTF-8:aa, eikä sitä voitu nimetä uudelleen (%3); anna sille toinen nimi tulostaaksesi sen</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>sen tulostustiedoston nimi on liian pitkä tiedostojärjestelmälle (anna sille lyhyempi nimi)</translation>
        </message>
    </context>
</TS>
