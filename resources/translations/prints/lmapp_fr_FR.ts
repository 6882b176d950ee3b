<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%1 image(s) sur %2 n’ont pas pu être préparées pour l’impression ; les autres ont été envoyées à la file d’impression</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Pour les formats recto verso, le nombre d’images doit être pair</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Images envoyées à la file d’impression</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Aucun format choisi</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Aucune photo sélectionnée</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Aucune imprimante trouvée pour le format choisi</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Veuillez patienter jusqu’au chargement complet de toutes les images</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Veuillez patienter jusqu’à l’envoi des images à la file d’impression</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Impression impossible : support insuffisant</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Traitement des images... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Images sélectionnées : %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Impressions</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importez ou déposez des photos, choisissez un format d’impression et appuyez sur Imprimer</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Fichiers image</translation>
        </message>
    </context>
</TS>
