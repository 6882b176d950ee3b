<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Cadres</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Couleurs</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Alertes e-mail</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Export / Import</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Micrologiciel</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profils ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Mat partiel</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Impressions</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Paramètres</translation>
        </message>
    </context>
</TS>
