<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Le dossier %1 appartient à un autre utilisateur</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Le dossier %1 n'a pas pu être rendu privé : %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Le dossier %1 n'a pas pu être créé : %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Le dossier %1 n'a pas pu être ouvert : %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Le dossier %1 est un lien ; les mises à jour ne sont conservées que dans un dossier propre à la station</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Le paquet conservé %1 a été modifié après sa vérification</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Le dossier de la station est inconnu</translation>
        </message>
    </context>
</TS>
