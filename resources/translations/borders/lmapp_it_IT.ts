<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Vuoi davvero rimuovere questa cornice?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Vuoi davvero rimuovere questo motivo?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Seleziona il formato di stampa</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Impossibile salvare le cornici</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Abilitato</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Rimuovi</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 orizzontale</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 quadrato</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 verticale</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Esiste già una cornice o un motivo con questo nome per questo formato</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Esiste già una cornice con questo nome per questo formato</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Indietro</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Nome cornice</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>File JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>File PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Motivo opaco parziale</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Nome motivo</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Cornice standard</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>La cornice non ha un'area trasparente</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Impossibile salvare le cornici</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>L'immagine deve essere orizzontale</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>L'immagine deve essere verticale</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>L'immagine deve avere le stesse proporzioni del formato selezionato</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Impossibile copiare le immagini nella cartella della cornice</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Il nome non può essere "." o ".." e non può contenere "/" o "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Devi indicare un nome per la cornice</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Devi fornire una cornice verticale</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Devi fornire una cornice orizzontale</translation>
        </message>
    </context>
</TS>
