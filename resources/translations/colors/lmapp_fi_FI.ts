<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Sininen</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Kirkkaus</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrasti</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gamma</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vihreä</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Punainen</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Kylläisyys</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Asetukset tallennettu</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Terävyys</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Joitakin väriasetuksia on muutettu</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Synkronoi kanavat</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Asetuksia ei voitu tallentaa</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Päivitetään esikatselua...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Käytä automaattista värinkorjausta</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Käytä ICM:ää</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Haluatko säilyttää muutokset?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Värit</translation>
        </message>
    </context>
</TS>
