<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Cadres, mat partiel</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Couleurs, paramètres, ICM, notifications par e-mail</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Exporter les paramètres</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Exporter les journaux</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importer les paramètres</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importer depuis un fichier ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Fichiers journaux</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Journaux non exportés</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Paramètres non exportés</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Il n’y a encore aucun fichier journal</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Vous devez choisir au moins une option</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Fichier ZIP (*.zip)</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Export / Import</translation>
        </message>
    </context>
    <context>
        <name>SettingsTransfer</name>
        <message>
            <source>Borders imported correctly</source>
            <translation>Cadres importés avec succès</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Impossible d’importer les paramètres</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Journaux exportés</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Journaux non exportés</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Impossible de créer un dossier privé pour l’importation</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Paramètres et cadres importés avec succès</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Paramètres exportés</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Paramètres importés avec succès</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Paramètres non exportés</translation>
        </message>
    </context>
</TS>
