<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Borders, Partial Matte</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Colors, Settings, ICM, Email Notifications</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Export Settings</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Export logs</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Import Settings</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Import from ZIP file</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Log files</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Logs not exported</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Settings not exported</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>There are no log files yet</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>You must select at least one option</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Zip file (*.zip)</translation>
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
            <translation>Borders imported correctly</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Failed to import settings</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Logs exported successfully</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Logs not exported</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>No private folder could be made for the import</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Settings and borders imported correctly</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Settings exported successfully</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Settings imported correctly</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Settings not exported</translation>
        </message>
    </context>
</TS>
