<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Print of %1 moved from printer %2 to printer %3: printer %2 has not been able to print for %4 seconds</source>
            <translation>L’impression de %1 a été déplacée de l’imprimante %2 vers l’imprimante %3 : l’imprimante %2 n’a pas pu imprimer depuis %4 secondes</translation>
        </message>
    </context>
</TS>
