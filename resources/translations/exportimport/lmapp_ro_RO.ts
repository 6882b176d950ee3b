<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Chenare, mat parțial</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Culori, setări, ICM, notificări prin e-mail</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportă</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Exportă setările</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Exportă jurnalele</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importă setările</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importă din fișier ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Fișiere jurnal</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Jurnalele nu au fost exportate</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Setările nu au fost exportate</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Încă nu există fișiere jurnal</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Trebuie să selectați cel puțin o opțiune</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Fișier ZIP (*.zip)</translation>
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
            <translation>Chenarele au fost importate corect</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Setările nu au putut fi importate</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Jurnalele au fost exportate</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Jurnalele nu au fost exportate</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Nu s-a putut crea un dosar privat pentru import</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Setările și chenarele au fost importate corect</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Setările au fost exportate</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Setările au fost importate corect</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Setările nu au fost exportate</translation>
        </message>
    </context>
</TS>
