<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>SettingTabFactory</name>
        <message>
            <source>about_tab_name</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>borders_tab_name</source>
            <translation>Рамки</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Цвета</translation>
        </message>
        <message>
            <source>email_alert_tab_name</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Экспорт / Импорт</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Прошивка</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Профили ICC</translation>
        </message>
        <message>
            <source>pm_tab_name</source>
            <translation>Частичный мат</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Настройки</translation>
        </message>
    </context>
</TS>
