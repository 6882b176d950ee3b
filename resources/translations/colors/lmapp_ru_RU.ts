<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Яркость</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Контраст</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Гамма</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелёный</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Красный</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Насыщенность</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Настройки сохранены</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Резкость</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Некоторые настройки цвета были изменены</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Синхронизировать каналы</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Не удалось сохранить настройки</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Обновление предпросмотра...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Использовать автоматическую цветокоррекцию</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Использовать ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Сохранить изменения?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Цвета</translation>
        </message>
    </context>
</TS>
