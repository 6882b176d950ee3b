<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Ajouter un profil...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Profil actuel</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Le fichier %1 n’est pas un profil de couleur dont les informations sont lisibles. Il n’a pas été ajouté.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Le profil %1 existe déjà pour ce modèle. Renommez le profil que vous ajoutez et réessayez.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Impossible d’enregistrer les paramètres</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profils ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Profils de couleur</translation>
        </message>
    </context>
</TS>
