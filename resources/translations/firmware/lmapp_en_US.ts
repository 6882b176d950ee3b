<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Last Update</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Printer</translation>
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
            <translation>Check for update</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Downloading firmware %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Downloading firmware...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Updating firmware...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Verifying firmware...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Waiting for confirmation...</translation>
        </message>
    </context>
</TS>
