<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Rahmen, Teilmatt</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Farben, Einstellungen, ICM, E-Mail-Benachrichtigungen</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportieren</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Einstellungen exportieren</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Protokolle exportieren</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Einstellungen importieren</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Aus ZIP-Datei importieren</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Protokolldateien</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Protokolle nicht exportiert</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Einstellungen nicht exportiert</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Es gibt noch keine Protokolldateien</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Bitte wählen Sie mindestens eine Option</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>ZIP-Datei (*.zip)</translation>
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
            <translation>Rahmen erfolgreich importiert</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Einstellungen konnten nicht importiert werden</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Protokolle exportiert</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Protokolle nicht exportiert</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Für den Import konnte kein privater Ordner angelegt werden</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Einstellungen und Rahmen erfolgreich importiert</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Einstellungen exportiert</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Einstellungen erfolgreich importiert</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Einstellungen nicht exportiert</translation>
        </message>
    </context>
</TS>
