<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ExportImportSettingTab</name>
        <message>
            <source>Borders, Partial Matte</source>
            <translation>Рамки, частичное матирование</translation>
        </message>
        <message>
            <source>Colors, Settings, ICM, Email Notifications</source>
            <translation>Цвета, настройки, ICM, уведомления по e-mail</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Export Settings</source>
            <translation>Экспорт настроек</translation>
        </message>
        <message>
            <source>Export logs</source>
            <translation>Экспорт журналов</translation>
        </message>
        <message>
            <source>Import Settings</source>
            <translation>Импорт настроек</translation>
        </message>
        <message>
            <source>Import from ZIP file</source>
            <translation>Импорт из файла ZIP</translation>
        </message>
        <message>
            <source>Log files</source>
            <translation>Файлы журналов</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Журналы не экспортированы</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Настройки не экспортированы</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Файлов журналов пока нет</translation>
        </message>
        <message>
            <source>You must select at least one option</source>
            <translation>Необходимо выбрать хотя бы один вариант</translation>
        </message>
        <message>
            <source>Zip file (*.zip)</source>
            <translation>Файл ZIP (*.zip)</translation>
        </message>
        <message>
            <source>export_import_tab_name</source>
            <translation>Экспорт / Импорт</translation>
        </message>
    </context>
    <context>
        <name>SettingsTransfer</name>
        <message>
            <source>Borders imported correctly</source>
            <translation>Рамки успешно импортированы</translation>
        </message>
        <message>
            <source>Failed to import settings</source>
            <translation>Не удалось импортировать настройки</translation>
        </message>
        <message>
            <source>Logs exported successfully</source>
            <translation>Журналы экспортированы</translation>
        </message>
        <message>
            <source>Logs not exported</source>
            <translation>Журналы не экспортированы</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Не удалось создать личную папку для импорта</translation>
        </message>
        <message>
            <source>Settings and borders imported correctly</source>
            <translation>Настройки и рамки успешно импортированы</translation>
        </message>
        <message>
            <source>Settings exported successfully</source>
            <translation>Настройки экспортированы</translation>
        </message>
        <message>
            <source>Settings imported correctly</source>
            <translation>Настройки успешно импортированы</translation>
        </message>
        <message>
            <source>Settings not exported</source>
            <translation>Настройки не экспортированы</translation>
        </message>
    </context>
</TS>
