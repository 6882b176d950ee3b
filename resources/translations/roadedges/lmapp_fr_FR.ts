<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Le fichier imprimé %1 reste dans %2 car %3, et il n’a pas pu être marqué comme imprimé (%4). Retirez-le de là : un démarrage l’imprimerait de nouveau</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 dans %2 n’est pas imprimé : c’est un lien symbolique dont le nom n’est pas de l’UTF-8 valide</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 dans %2 n'est pas imprimé : c'est un lien symbolique</translation>
        </message>
    </context>
</TS>
