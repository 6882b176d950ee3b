<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Kehykset, osamatta</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Värit, asetukset, ICM, sähköposti-ilmoitukset</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Vie</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Vie asetukset</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Vie lokit</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Tuo asetukset</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Tuo ZIP-tiedostosta</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Lokitiedostot</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Lokeja ei viety</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Asetuksia ei viety</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Lokitiedostoja ei ole vielä</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Valitse vähintään yksi vaihtoehto</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>ZIP-tiedosto (*.zip)</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Vienti / tuonti</translation>
        </message>
    </context>
    <context>
        <name>SettingsTransfer</name>
        <message>
            <source>Borders imported correctly</source>
            <translation>Kehykset tuotu onnistuneesti</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Asetuksia ei voitu tuoda</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Lokit viety</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Lokeja ei viety</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Tuontia varten ei voitu luoda yksityistä kansiota</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Asetukset ja kehykset tuotu onnistuneesti</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Asetukset viety</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Asetukset tuotu onnistuneesti</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Asetuksia ei viety</translation>
        </message>
    </context>
</TS>
