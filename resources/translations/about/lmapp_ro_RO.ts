<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 versiunea %2
Copyright ZOV. Toate drepturile rezervate.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Caută actualizări</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Se verifică actualizarea...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Se descarcă actualizarea %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Se descarcă actualizarea...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Instalează acum actualizările</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>Despre</translation>
        </message>
    </context>
</TS>
