<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Le nom de la photo %1 dans %2 n'est pas en UTF-8 valide : elle a été renommée %3 pour pouvoir être imprimée</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>La photo %1 dans %2 n'est pas imprimée : son nom n'est pas en UTF-8 valide et elle n'a pas pu être renommée (%3) ; renommez-la pour l'imprimer</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>le nom de son fichier d’impression est trop long pour le système de fichiers (donnez-lui un nom plus court)</translation>
        </message>
    </context>
</TS>
