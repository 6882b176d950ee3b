<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>About</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Borders</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Colors</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mail Alerts</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Export / Import</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>ICC Profiles</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Partial Matte</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Prints</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Settings</translation>
        </message>
    </context>
</TS>
