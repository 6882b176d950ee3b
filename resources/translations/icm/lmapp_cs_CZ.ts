<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Přidat profil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Aktuální profil</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Popis</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tiskárna</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Soubor %1 není barevný profil s čitelnými informacemi. Nebyl přidán.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Profil %1 pro tento model již existuje. Přejmenujte přidávaný profil a zkuste to znovu.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nastavení nelze uložit</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profily ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Barevné profily</translation>
        </message>
    </context>
</TS>
