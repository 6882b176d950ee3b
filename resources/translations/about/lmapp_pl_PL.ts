<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 wersja %2
Copyright ZOV. Wszelkie prawa zastrzeżone.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Sprawdź aktualizacje</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Sprawdzanie aktualizacji...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Pobieranie aktualizacji %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Pobieranie aktualizacji...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Zainstaluj aktualizacje teraz</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>O programie</translation>
        </message>
    </context>
</TS>
