<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Aucune imprimante détectée</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Imprimantes</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En marche</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Arrêté</translation>
        </message>
    </context>
    <context>
        <name>ZovPrinterSummaryDialog</name>
        <message>
            <source>CVD</source>
            <translation>CVD</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Désactivé</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Micrologiciel de l’unité recto verso</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>État de l’unité recto verso</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activé</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Micrologiciel</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Température de la tête</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Humidité</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Fichier ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Compteur total</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Compteur mat</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Type de support</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Numéro de série</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Feuilles restantes</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>État</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Formats pris en charge</translation>
        </message>
        <message>
            <source>iSerial</source>
            <translation>iSerial</translation>
        </message>
    </context>
    <context>
        <name>SoftwareSummaryDialog</name>
        <message>
            <source>Blue</source>
            <translation>Bleu</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Cadres</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Alerte e-mail</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-mail de</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-mail à</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vert</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Type de support : %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Imprimante : %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rouge</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Support restant</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>E-mail programmé</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Dossier du programme : </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Journal des événements</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo ne peut pas démarrer.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Veuillez patienter...</translation>
        </message>
    </context>
</TS>
