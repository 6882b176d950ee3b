<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Profil hinzufügen...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Aktuelles Profil</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Die Datei %1 ist kein Farbprofil mit lesbaren Informationen. Sie wurde nicht hinzugefügt.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Das Profil %1 gibt es für dieses Modell bereits. Bitte benennen Sie das hinzuzufügende Profil um und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>ICC-Profile</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Farbprofile</translation>
        </message>
    </context>
</TS>
