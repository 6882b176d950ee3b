<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Ramki, częściowy mat</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Kolory, ustawienia, ICM, powiadomienia e-mail</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Eksportuj</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Eksportuj ustawienia</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Eksportuj logi</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importuj ustawienia</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importuj z pliku ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Pliki logów</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Logi nie zostały wyeksportowane</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Ustawienia nie zostały wyeksportowane</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Nie ma jeszcze plików logów</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Musisz wybrać co najmniej jedną opcję</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Plik ZIP (*.zip)</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Eksport / Import</translation>
        </message>
    </context>
    <context>
        <name>SettingsTransfer</name>
        <message>
            <source>Borders imported correctly</source>
            <translation>Ramki zaimportowane poprawnie</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Nie udało się zaimportować ustawień</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Logi wyeksportowane</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Logi nie zostały wyeksportowane</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Nie udało się utworzyć prywatnego folderu do importu</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Ustawienia i ramki zaimportowane poprawnie</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Ustawienia wyeksportowane</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Ustawienia zaimportowane poprawnie</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Ustawienia nie zostały wyeksportowane</translation>
        </message>
    </context>
</TS>
