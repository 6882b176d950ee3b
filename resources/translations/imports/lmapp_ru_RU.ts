<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Файл настроек в архиве слишком велик: в распакованном виде он больше %1 КиБ; файл настроек занимает лишь несколько КиБ</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Файл рамок «%1» в архиве слишком велик: он больше %2 КиБ; файл рамок занимает лишь несколько КиБ</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Не удалось применить рамки: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Не удалось применить настройки: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Не удалось распаковать архив</translation>
        </message>
    </context>
</TS>
