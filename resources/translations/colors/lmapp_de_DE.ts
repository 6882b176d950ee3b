<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Helligkeit</translation>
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
            <translation>Grün</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Sättigung</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Einstellungen gespeichert</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Schärfe</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Einige Farbeinstellungen wurden geändert</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Kanäle koppeln</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Vorschau wird aktualisiert...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Automatische Farbkorrektur verwenden</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>ICM verwenden</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Möchten Sie die Änderungen behalten?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Farben</translation>
        </message>
    </context>
</TS>
