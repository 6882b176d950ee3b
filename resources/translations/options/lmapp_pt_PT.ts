<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Molduras</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Cores</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alertas por e-mail</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Exportar / Importar</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Perfis ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Mate parcial</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Definições</translation>
        </message>
    </context>
</TS>
