<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Le fichier %1 a été préparé pour l'impression mais n'a pu être ni supprimé du dossier surveillé %2 ni remis en place : il s'y trouve sous le nom caché %3 jusqu'à ce qu'il puisse être supprimé, au plus tard au prochain démarrage. Il n'est pas imprimé une deuxième fois</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Le fichier caché %1 du dossier surveillé %2 est une photo qu'une exécution précédente libérait, et il n'en reste aucun fichier d'impression ; elle n'a pas pu être remise en place : renommez-la pour l'imprimer</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Le fichier caché %1 du dossier surveillé %2 est une photo qu'une exécution précédente libérait, et il n'en reste aucun fichier d'impression ; elle a été remise en place sous le nom %3 et est imprimée</translation>
        </message>
    </context>
</TS>
