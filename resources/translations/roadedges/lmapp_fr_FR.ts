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
</TS>
