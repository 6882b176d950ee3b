<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Décalage de coupe 2 pouces (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Chemin Lumo supplémentaire</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archiver les images</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Décourbure</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Voulez-vous redémarrer le logiciel ?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Mat fin</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Brillant</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Haute densité</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pouces</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Lustré</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Mat</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Unité de mesure</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Délai multi-coupe (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Type de pelliculage</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Papier bientôt épuisé - Erreur</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Papier bientôt épuisé - Avertissement</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Type de pelliculage mat partiel</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Impressions</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Résolution</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Paramètres enregistrés</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Démarrer réduit</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Vos modifications nécessitent un redémarrage du logiciel</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Impossible d’enregistrer les paramètres</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Paramètres</translation>
        </message>
    </context>
</TS>
