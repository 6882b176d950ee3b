<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Pridať</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Naozaj chcete odstrániť tento rámček?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Naozaj chcete odstrániť tento vzor?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Vyberte veľkosť tlače</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Rámčeky nie je možné uložiť</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Upraviť</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Odstrániť</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 na šírku</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 štvorec</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 na výšku</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Rámček alebo vzor s týmto názvom pre tento formát už existuje</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Rámček s týmto názvom pre tento formát už existuje</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Späť</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Názov rámčeka</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Potvrdiť</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importovať</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Súbory JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Súbory PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Vzor čiastočného matu</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Názov vzoru</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Štandardný rámček</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Rámček nemá žiadnu priehľadnú oblasť</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Rámčeky nie je možné uložiť</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Obrázok musí byť na šírku</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Obrázok musí byť na výšku</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Obrázok musí mať rovnaký pomer strán ako vybraný formát</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Obrázky nie je možné skopírovať do priečinka rámčeka</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Názov nesmie byť "." ani ".." a nesmie obsahovať "/" ani "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Musíte zadať názov rámčeka</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Musíte dodať rámček na výšku</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Musíte dodať rámček na šírku</translation>
        </message>
    </context>
</TS>
