<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 versio %2
Copyright ZOV. Kaikki oikeudet pidätetään.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Tarkista päivitykset</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Tarkistetaan päivitystä...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Ladataan päivitystä %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Ladataan päivitystä...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Asenna päivitykset nyt</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>Tietoja</translation>
        </message>
    </context>
</TS>
