<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Adaugă profil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Profil curent</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Dată</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descriere</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimantă</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Fișierul %1 nu este un profil de culoare ale cărui informații pot fi citite. Nu a fost adăugat.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Profilul %1 există deja pentru acest model. Redenumiți profilul pe care îl adăugați și încercați din nou.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Setările nu au putut fi salvate</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profiluri ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Profiluri de culoare</translation>
        </message>
    </context>
</TS>
