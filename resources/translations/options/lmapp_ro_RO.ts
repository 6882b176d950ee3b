<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>Despre</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Chenare</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Culori</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alerte prin e-mail</translation>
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
            <translation>Profiluri ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Mat parțial</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Imprimări</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Setări</translation>
        </message>
    </context>
</TS>
