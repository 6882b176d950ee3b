<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Le fichier d'impression %1 laissé dans la file d'attente par une exécution précédente a été supprimé : sa photo %2 est toujours dans le dossier surveillé et est imprimée à partir de là</translation>
        </message>
    </context>
</TS>
