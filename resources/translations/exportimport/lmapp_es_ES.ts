<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Marcos, mate parcial</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Colores, ajustes, ICM, notificaciones por correo</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Exportar ajustes</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Exportar registros</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Importar ajustes</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Importar desde archivo ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Archivos de registro</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Registros no exportados</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Ajustes no exportados</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Aún no hay archivos de registro</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Debe seleccionar al menos una opción</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Archivo ZIP (*.zip)</translation>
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
            <translation>Marcos importados correctamente</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>No se han podido importar los ajustes</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Registros exportados</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Registros no exportados</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>No se ha podido crear una carpeta privada para la importación</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Ajustes y marcos importados correctamente</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Ajustes exportados</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Ajustes importados correctamente</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Ajustes no exportados</translation>
        </message>
    </context>
</TS>
