<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>O aplikaci</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Rámečky</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Barvy</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mailová upozornění</translation>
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
            <translation>Profily ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Částečný mat</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Tisky</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Nastavení</translation>
        </message>
    </context>
</TS>
