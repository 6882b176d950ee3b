<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Cornici, opaco parziale</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Colori, impostazioni, ICM, notifiche e-mail</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Esporta impostazioni</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Esporta i log</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importa impostazioni</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importa da file ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>File di log</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Log non esportati</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Impostazioni non esportate</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Non ci sono ancora file di log</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Devi selezionare almeno un'opzione</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>File ZIP (*.zip)</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Esporta / Importa</translation>
        </message>
    </context>
    <context>
        <name>SettingsTransfer</name>
        <message>
            <source>Borders imported correctly</source>
            <translation>Cornici importate correttamente</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Impossibile importare le impostazioni</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Log esportati</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Log non esportati</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Impossibile creare una cartella privata per l'importazione</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Impostazioni e cornici importate correttamente</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Impostazioni esportate</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Impostazioni importate correttamente</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Impostazioni non esportate</translation>
        </message>
    </context>
</TS>
