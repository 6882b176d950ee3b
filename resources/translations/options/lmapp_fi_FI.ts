<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>Tietoja</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Kehykset</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Värit</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>Sähköpostihälytykset</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Vienti / tuonti</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Laiteohjelmisto</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>ICC-profiilit</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Osamatta</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Tulosteet</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Asetukset</translation>
        </message>
    </context>
</TS>
