<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Le fichier %1 dans %2 n’a pas été déplacé vers %3, le dossier de son format d’impression depuis le changement d’unité de mesure, car un fichier de ce nom s’y trouve ; déplacez-le là-bas sous un autre nom pour l’imprimer</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Le fichier %1 dans %2 n’a pas pu être déplacé vers %3, le dossier de son format d’impression depuis le changement d’unité de mesure ; déplacez-le là-bas pour l’imprimer</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>L’unité de mesure a changé : %n fichier de %1 a été déplacé vers %2, désormais le dossier de son format d’impression</numerusform>
                <numerusform>L’unité de mesure a changé : %n fichiers de %1 ont été déplacés vers %2, désormais le dossier de leur format d’impression</numerusform>
            </translation>
        </message>
    </context>
</TS>
