<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 version %2
Copyright ZOV. All rights reserved.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Check for updates</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Checking the update...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Downloading update %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Downloading update...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Install updates now</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>About</translation>
        </message>
    </context>
</TS>
