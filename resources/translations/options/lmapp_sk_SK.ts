<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>O aplikácii</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Rámčeky</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Farby</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mailové upozornenia</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Export / Import</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmvér</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Profily ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Čiastočný mat</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Tlače</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Nastavenia</translation>
        </message>
    </context>
</TS>
