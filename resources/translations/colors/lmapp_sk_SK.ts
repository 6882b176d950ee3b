<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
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
            <translation>Sýtosť</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Nastavenia uložené</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Ostrosť</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Niektoré nastavenia farieb boli zmenené</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Synchronizovať kanály</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nastavenia nie je možné uložiť</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Aktualizuje sa náhľad...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Použiť automatickú korekciu farieb</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Použiť ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Chcete zmeny ponechať?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Farby</translation>
        </message>
    </context>
</TS>
