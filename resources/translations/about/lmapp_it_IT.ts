<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 versione %2
Copyright ZOV. Tutti i diritti riservati.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Verifica aggiornamenti</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Verifica dell'aggiornamento...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Download dell'aggiornamento %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Download dell'aggiornamento...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Installa ora gli aggiornamenti</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>Informazioni</translation>
        </message>
    </context>
</TS>
