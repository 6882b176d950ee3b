<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Última actualización</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmware</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpdatePrinterWidget</name>
        <message>
            <source>Check for update</source>
            <translation>Buscar actualización</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Descargando el firmware %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Descargando el firmware...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Actualizando el firmware...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Verificando el firmware...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Esperando confirmación...</translation>
        </message>
    </context>
</TS>
