<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Názov fotografie %1 v %2 nie je platné UTF-8: bola premenovaná na %3, aby sa dala vytlačiť</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Fotografia %1 v %2 sa netlačí: jej názov nie je platné UTF-8 a nedala sa premenovať (%3); premenujte ju, aby sa dala vytlačiť</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>názov jeho tlačového súboru je pre súborový systém príliš dlhý (dajte mu kratší názov)</translation>
        </message>
    </context>
</TS>
