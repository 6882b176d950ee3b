<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>O programie</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Ramki</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Kolory</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alerty e-mail</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Eksport / Import</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profile ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Częściowy mat</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Wydruki</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Ustawienia</translation>
        </message>
    </context>
</TS>
