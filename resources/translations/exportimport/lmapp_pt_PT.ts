<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Molduras, mate parcial</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Cores, definições, ICM, notificações por e-mail</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Exportar definições</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Exportar registos</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importar definições</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importar de ficheiro ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Ficheiros de registo</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Registos não exportados</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Definições não exportadas</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Ainda não há ficheiros de registo</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Tem de selecionar pelo menos uma opção</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Ficheiro ZIP (*.zip)</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Exportar / Importar</translation>
        </message>
    </context>
    <context>
        <name>SettingsTransfer</name>
        <message>
            <source>Borders imported correctly</source>
            <translation>Molduras importadas corretamente</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Não foi possível importar as definições</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Registos exportados</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Registos não exportados</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Não foi possível criar uma pasta privada para a importação</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Definições e molduras importadas corretamente</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Definições exportadas</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Definições importadas corretamente</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Definições não exportadas</translation>
        </message>
    </context>
</TS>
