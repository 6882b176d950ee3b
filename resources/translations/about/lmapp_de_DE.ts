<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 Version %2
Copyright ZOV. Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Update wird geprüft...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Update wird heruntergeladen %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Update wird heruntergeladen...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Updates jetzt installieren</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>Info</translation>
        </message>
    </context>
</TS>
