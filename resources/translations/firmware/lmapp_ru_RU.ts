<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Прошивка</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Последнее обновление</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Принтер</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Прошивка</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpdatePrinterWidget</name>
        <message>
            <source>Check for update</source>
            <translation>Проверить обновление</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Загрузка прошивки %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Загрузка прошивки...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Обновление прошивки...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Проверка прошивки...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Ожидание подтверждения...</translation>
        </message>
    </context>
</TS>
