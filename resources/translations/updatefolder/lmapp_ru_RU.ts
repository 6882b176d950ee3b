<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Папка %1 принадлежит другому пользователю</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Не удалось сделать папку %1 закрытой: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Не удалось создать папку %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Не удалось открыть папку %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Папка %1 является ссылкой; обновления хранятся только в собственной папке станции</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Сохранённый пакет %1 был изменён после проверки</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Папка станции неизвестна</translation>
        </message>
    </context>
</TS>
