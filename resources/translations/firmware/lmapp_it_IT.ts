<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Ultimo aggiornamento</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Stampante</translation>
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
            <translation>Verifica aggiornamento</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Download del firmware %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Download del firmware...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Aggiornamento del firmware...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Verifica del firmware...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>In attesa di conferma...</translation>
        </message>
    </context>
</TS>
