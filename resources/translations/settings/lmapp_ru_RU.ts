<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Смещение реза 2 дюйма (пикс.)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Дополнительный путь Lumo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Архивировать изображения</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>см</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Распрямление бумаги</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Перезапустить программу?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Тонкий матовый</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Глянцевый</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Высокая плотность</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Дюймы</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Люстровый</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Матовый</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Единицы измерения</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Тайм-аут мультиреза (с)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Тип защитного покрытия</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Заканчивается бумага - Ошибка</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Заканчивается бумага - Предупреждение</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Покрытие частичного матирования</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Отпечатки</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Разрешение</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Настройки сохранены</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Запускать свёрнутым</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Внесённые изменения требуют перезапуска программы</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Не удалось сохранить настройки</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Настройки</translation>
        </message>
    </context>
</TS>
