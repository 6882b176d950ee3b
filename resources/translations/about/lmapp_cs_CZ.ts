<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 verze %2
Copyright ZOV. Všechna práva vyhrazena.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Zkontrolovat aktualizace</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Kontrola aktualizace...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Stahování aktualizace %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Stahování aktualizace...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Nainstalovat aktualizace nyní</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>O aplikaci</translation>
        </message>
    </context>
</TS>
