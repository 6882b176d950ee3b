<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Pridať profil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Aktuálny profil</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Dátum</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Popis</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tlačiareň</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Súbor %1 nie je farebný profil s čitateľnými informáciami. Nebol pridaný.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Profil %1 pre tento model už existuje. Premenujte pridávaný profil a skúste to znova.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nastavenia nie je možné uložiť</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profily ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Farebné profily</translation>
        </message>
    </context>
</TS>
