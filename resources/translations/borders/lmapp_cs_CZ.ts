<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Přidat</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Opravdu chcete tento rámeček odstranit?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Opravdu chcete tento vzor odstranit?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zpět</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Vyberte velikost tisku</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Rámečky nelze uložit</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Upravit</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuto</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Odstranit</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 na šířku</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 čtverec</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 na výšku</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Rámeček nebo vzor s tímto názvem pro tento formát již existuje</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Rámeček s tímto názvem pro tento formát již existuje</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zpět</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Název rámečku</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Potvrdit</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importovat</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Soubory JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Soubory PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Vzor částečného matu</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Název vzoru</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Standardní rámeček</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Rámeček nemá žádnou průhlednou oblast</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Rámečky nelze uložit</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Obrázek musí být na šířku</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Obrázek musí být na výšku</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Obrázek musí mít stejný poměr stran jako vybraný formát</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Obrázky nelze zkopírovat do složky rámečku</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Název nesmí být "." ani ".." a nesmí obsahovat "/" ani "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Musíte zadat název rámečku</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Musíte dodat rámeček na výšku</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Musíte dodat rámeček na šířku</translation>
        </message>
    </context>
</TS>
