<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Priečinok %1 patrí inému používateľovi</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Priečinok %1 sa nepodarilo nastaviť ako súkromný: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Priečinok %1 sa nepodarilo vytvoriť: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Priečinok %1 sa nepodarilo otvoriť: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Priečinok %1 je odkaz; aktualizácie sa uchovávajú len vo vlastnom priečinku stanice</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Uchovaný balík %1 bol po overení zmenený</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Priečinok stanice nie je známy</translation>
        </message>
    </context>
</TS>
