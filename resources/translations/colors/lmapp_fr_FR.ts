<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminosité</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gamma</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RVB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Paramètres enregistrés</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Netteté</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Certains paramètres de couleur ont été modifiés</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Synchroniser les canaux</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Impossible d’enregistrer les paramètres</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Mise à jour de l’aperçu...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Utiliser la correction automatique des couleurs</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Utiliser ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Voulez-vous les conserver ?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Couleurs</translation>
        </message>
    </context>
</TS>
