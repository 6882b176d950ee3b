<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Voulez-vous vraiment supprimer ce cadre ?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Voulez-vous vraiment supprimer ce motif ?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Choisir le format d’impression</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Impossible d’enregistrer les cadres</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Modifier</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 paysage</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 carré</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 portrait</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Un cadre ou un motif portant ce nom existe déjà pour ce format</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Un cadre portant ce nom existe déjà pour ce format</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Nom du cadre</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Fichiers JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Fichiers PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Motif mat partiel</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Nom du motif</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Cadre standard</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Le cadre n’a aucune zone transparente</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Impossible d’enregistrer les cadres</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>L’image doit être en paysage</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>L’image doit être en portrait</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>L’image doit avoir les mêmes proportions que le format choisi</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Impossible de copier les images dans le dossier du cadre</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Le nom ne doit pas être "." ou ".." et ne doit pas contenir "/" ou "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Vous devez indiquer un nom pour le cadre</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Vous devez fournir un cadre portrait</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Vous devez fournir un cadre paysage</translation>
        </message>
    </context>
</TS>
