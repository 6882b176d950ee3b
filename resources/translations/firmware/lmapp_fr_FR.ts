<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Micrologiciel</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Dernière mise à jour</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Micrologiciel</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpdatePrinterWidget</name>
        <message>
            <source>Check for update</source>
            <translation>Rechercher une mise à jour</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Téléchargement : %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Téléchargement du micrologiciel...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Mise à jour du micrologiciel...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Vérification du micrologiciel...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>En attente de confirmation...</translation>
        </message>
    </context>
</TS>
