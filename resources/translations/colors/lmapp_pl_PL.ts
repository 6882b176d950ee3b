<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Niebieski</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Jasność</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gamma</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Zielony</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Czerwony</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Nasycenie</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Ustawienia zapisane</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Ostrość</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Niektóre ustawienia kolorów zostały zmienione</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Synchronizuj kanały</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nie udało się zapisać ustawień</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Aktualizowanie podglądu...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Użyj automatycznej korekcji kolorów</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Użyj ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Czy chcesz je zachować?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Kolory</translation>
        </message>
    </context>
</TS>
