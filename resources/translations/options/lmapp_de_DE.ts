<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-Mail-Warnungen</translation>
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
            <translation>ICC-Profile</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Teilmatt</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Drucke</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
</TS>
