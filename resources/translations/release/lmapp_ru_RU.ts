<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Открывается установщик пакетов...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Установщик получил обновление; станция закрывается...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Не удалось сохранить пакет в %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Станция продолжает работать. Чтобы установить обновление, выполните от root или через sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Установщик пакетов пока не ответил</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Станция продолжает работать. Если установщик откроется, установите в нём обновление и снова запустите станцию. Если он не откроется, выполните от root или через sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Обновления не настроены в этой сборке</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 не найден на сервере обновлений</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Не удалось установить защищённое соединение с %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Узел не найден: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Сертификат %1 не является доверенным</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Сервер обновлений ответил с кодом HTTP %1</translation>
        </message>
    </context>
</TS>
