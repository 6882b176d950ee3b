<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 verzia %2
Copyright ZOV. Všetky práva vyhradené.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Skontrolovať aktualizácie</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Kontroluje sa aktualizácia...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Sťahuje sa aktualizácia %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Sťahuje sa aktualizácia...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Nainštalovať aktualizácie teraz</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>O aplikácii</translation>
        </message>
    </context>
</TS>
