<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Lisää profiili...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Nykyinen profiili</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Päivämäärä</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Kuvaus</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tulostin</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Tiedosto %1 ei ole väriprofiili, jonka tiedot voidaan lukea. Sitä ei lisätty.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Profiili %1 on jo olemassa tälle mallille. Nimeä lisättävä profiili uudelleen ja yritä uudestaan.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Asetuksia ei voitu tallentaa</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>ICC-profiilit</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Väriprofiilit</translation>
        </message>
    </context>
</TS>
