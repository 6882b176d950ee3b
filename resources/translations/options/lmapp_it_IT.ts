<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Cornici</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Colori</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Avvisi e-mail</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Esporta / Importa</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profili ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Opaco parziale</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Stampe</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Impostazioni</translation>
        </message>
    </context>
</TS>
