<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Rámčeky, čiastočný mat</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Farby, nastavenia, ICM, e-mailové oznámenia</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportovať</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Exportovať nastavenia</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Exportovať protokoly</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importovať nastavenia</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importovať zo súboru ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Súbory protokolov</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Protokoly neboli exportované</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Nastavenia neboli exportované</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Zatiaľ neexistujú žiadne súbory protokolov</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Musíte vybrať aspoň jednu možnosť</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Súbor ZIP (*.zip)</translation>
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
            <translation>Rámčeky boli úspešne importované</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Nastavenia nie je možné importovať</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Protokoly exportované</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Protokoly neboli exportované</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Na import nie je možné vytvoriť súkromný priečinok</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Nastavenia a rámčeky boli úspešne importované</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Nastavenia exportované</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Nastavenia boli úspešne importované</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Nastavenia neboli exportované</translation>
        </message>
    </context>
</TS>
