<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Le fichier de verrou %1 de la station ne peut être ni ouvert ni verrouillé (%2) ; cette station ne démarre pas, afin qu’aucune photo ne soit imprimée deux fois</translation>
        </message>
    </context>
</TS>
