<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Lisää</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Haluatko varmasti poistaa tämän kehyksen?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Haluatko varmasti poistaa tämän kuvion?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Takaisin</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Valitse tulostuskoko</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Kehyksiä ei voitu tallentaa</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Muokkaa</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Käytössä</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Poista</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 vaaka</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 neliö</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 pysty</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Tälle koolle on jo tämänniminen kehys tai kuvio</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Tälle koolle on jo tämänniminen kehys</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Takaisin</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Kehyksen nimi</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Vahvista</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Tuo</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>JPG-tiedostot (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>PNG-tiedostot (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Osamattakuvio</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Kuvion nimi</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Vakiokehys</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Kehyksessä ei ole läpinäkyvää aluetta</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Kehyksiä ei voitu tallentaa</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Kuvan on oltava vaakasuuntainen</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Kuvan on oltava pystysuuntainen</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Kuvan kuvasuhteen on oltava sama kuin valitun koon</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Kuvia ei voitu kopioida kehyksen kansioon</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Nimi ei saa olla "." tai ".." eikä se saa sisältää merkkiä "/" tai "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Anna kehykselle nimi</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Anna pystysuuntainen kehys</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Anna vaakasuuntainen kehys</translation>
        </message>
    </context>
</TS>
