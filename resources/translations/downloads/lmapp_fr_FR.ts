<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Un autre téléchargement est en cours</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>L’URL ne désigne pas un fichier ordinaire : %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Impossible d’ouvrir %1 en écriture : %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Impossible d’écrire %1 : %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Le téléchargement s’est arrêté prématurément : %1 octets sur %2</translation>
        </message>
    </context>
</TS>
