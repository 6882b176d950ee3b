<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters were left out: no log is named so</source>
            <translation>%1 fichiers dont le nom contient des caractères de contrôle ont été omis : aucun journal ne porte un tel nom</translation>
        </message>
        <message>
            <source>No private folder could be made for the export</source>
            <translation>Impossible de créer un dossier privé pour l'exportation</translation>
        </message>
    </context>
</TS>
