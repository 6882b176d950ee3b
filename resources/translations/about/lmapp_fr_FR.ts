<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 version %2
Copyright ZOV. Tous droits réservés.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Rechercher des mises à jour</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Vérification de la mise à jour...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Téléchargement de la mise à jour %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Téléchargement de la mise à jour...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Installer les mises à jour maintenant</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>À propos</translation>
        </message>
    </context>
</TS>
