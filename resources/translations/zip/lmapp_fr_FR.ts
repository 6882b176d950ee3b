<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Impossible de décompresser l’archive</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Un nom de fichier contient un saut de ligne</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>L’archive contient %1 entrées, plus que les %2 autorisées</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Impossible de lire les entrées de l’archive</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>L’archive contient un lien symbolique : %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Impossible de lire la taille du contenu de l’archive</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>L’archive décompressée fait %1 octets, plus que les %2 autorisés</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>L’archive a été refusée pendant la décompression : %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>L’archive a été refusée : %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>L’archive contient une entrée hors de son dossier : %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Le fichier n’est pas une archive ZIP lisible</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Le programme zip a échoué</translation>
        </message>
    </context>
</TS>
