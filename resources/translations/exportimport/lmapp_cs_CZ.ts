<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Rámečky, částečný mat</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Barvy, nastavení, ICM, e-mailová oznámení</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportovat</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Exportovat nastavení</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Exportovat protokoly</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importovat nastavení</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importovat ze souboru ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Soubory protokolů</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Protokoly nebyly exportovány</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Nastavení nebylo exportováno</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Zatím neexistují žádné soubory protokolů</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Musíte vybrat alespoň jednu možnost</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Soubor ZIP (*.zip)</translation>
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
            <translation>Rámečky byly úspěšně importovány</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Nastavení nelze importovat</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Protokoly exportovány</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Protokoly nebyly exportovány</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Pro import nelze vytvořit soukromou složku</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Nastavení a rámečky byly úspěšně importovány</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Nastavení exportováno</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Nastavení bylo úspěšně importováno</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Nastavení nebylo exportováno</translation>
        </message>
    </context>
</TS>
