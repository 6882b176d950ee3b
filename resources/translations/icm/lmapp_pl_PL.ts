<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Dodaj profil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Bieżący profil</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Opis</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drukarka</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Plik %1 nie jest profilem kolorów, którego informacje można odczytać. Nie został dodany.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Profil %1 już istnieje dla tego modelu. Zmień nazwę dodawanego profilu i spróbuj ponownie.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nie udało się zapisać ustawień</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profile ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Profile kolorów</translation>
        </message>
    </context>
</TS>
