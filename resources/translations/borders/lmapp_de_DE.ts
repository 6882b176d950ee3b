<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Möchten Sie diesen Rahmen wirklich entfernen?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Möchten Sie dieses Muster wirklich entfernen?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Druckformat wählen</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Die Rahmen konnten nicht gespeichert werden</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 Querformat</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 Quadratisch</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 Hochformat</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Für dieses Format gibt es bereits einen Rahmen oder ein Muster mit diesem Namen</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Für dieses Format gibt es bereits einen Rahmen mit diesem Namen</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Rahmenname</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Bestätigen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>JPG-Dateien (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>PNG-Dateien (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Teilmatt-Muster</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Mustername</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Standardrahmen</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Der Rahmen hat keinen transparenten Bereich</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Die Rahmen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Das Bild muss im Querformat sein</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Das Bild muss im Hochformat sein</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Das Bild muss dasselbe Seitenverhältnis wie das gewählte Format haben</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Die Bilder konnten nicht in den Ordner des Rahmens kopiert werden</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Der Name darf nicht "." oder ".." sein und darf kein "/" oder "\" enthalten</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Bitte geben Sie einen Namen für den Rahmen an</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Bitte stellen Sie einen Rahmen im Hochformat bereit</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Bitte stellen Sie einen Rahmen im Querformat bereit</translation>
        </message>
    </context>
</TS>
