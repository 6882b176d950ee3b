<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Adaugă</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Sigur doriți să eliminați acest chenar?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Sigur doriți să eliminați acest model?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Înapoi</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Selectați dimensiunea de imprimare</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Chenarele nu au putut fi salvate</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Editează</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activat</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Elimină</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 orizontal</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 pătrat</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 vertical</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Există deja un chenar sau un model cu acest nume pentru acest format</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Există deja un chenar cu acest nume pentru acest format</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Înapoi</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Numele chenarului</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmă</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importă</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Fișiere JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Fișiere PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Model mat parțial</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Numele modelului</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Chenar standard</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Chenarul nu are nicio zonă transparentă</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Chenarele nu au putut fi salvate</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Imaginea trebuie să fie orizontală</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Imaginea trebuie să fie verticală</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Imaginea trebuie să aibă același raport de aspect ca formatul selectat</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Imaginile nu au putut fi copiate în dosarul chenarului</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Numele nu poate fi "." sau ".." și nu poate conține "/" sau "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Trebuie să indicați un nume pentru chenar</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Trebuie să furnizați un chenar vertical</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Trebuie să furnizați un chenar orizontal</translation>
        </message>
    </context>
</TS>
