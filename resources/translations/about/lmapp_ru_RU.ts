<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>%1 version %2
Copyright ZOV. All rights reserved.</source>
            <translation>%1 версия %2
Copyright ZOV. Все права защищены.</translation>
        </message>
        <message>
            <source>Check for updates</source>
            <translation>Проверить обновления</translation>
        </message>
        <message>
            <source>Checking the update...</source>
            <translation>Проверка обновления...</translation>
        </message>
        <message>
            <source>Downloading update %1%</source>
            <translation>Загрузка обновления %1%</translation>
        </message>
        <message>
            <source>Downloading update...</source>
            <translation>Загрузка обновления...</translation>
        </message>
        <message>
            <source>Install updates now</source>
            <translation>Установить обновления сейчас</translation>
        </message>
        <message>
            <source>about_tab_name</source>
            <translation>О программе</translation>
        </message>
    </context>
</TS>
