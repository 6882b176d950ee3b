<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Modrá</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Jas</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Kontrast</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gama</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Zelená</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Červená</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Sytost</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Nastavení uloženo</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Ostrost</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Některá nastavení barev byla změněna</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Synchronizovat kanály</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nastavení nelze uložit</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Aktualizace náhledu...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Použít automatickou korekci barev</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Použít ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Chcete změny zachovat?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Barvy</translation>
        </message>
    </context>
</TS>
