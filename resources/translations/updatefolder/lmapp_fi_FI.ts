<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Kansio %1 kuuluu toiselle käyttäjälle</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Kansiota %1 ei voitu tehdä yksityiseksi: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Kansiota %1 ei voitu luoda: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Kansiota %1 ei voitu avata: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Kansio %1 on linkki; päivitykset säilytetään vain aseman omassa kansiossa</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Säilytettyä pakettia %1 on muutettu tarkistuksen jälkeen</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Aseman kansiota ei tunneta</translation>
        </message>
    </context>
</TS>
