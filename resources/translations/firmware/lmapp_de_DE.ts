<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Letztes Update</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drucker</translation>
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
            <translation>Nach Update suchen</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Firmware-Download %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Firmware wird heruntergeladen...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Firmware wird aktualisiert...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Firmware wird geprüft...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Warten auf Bestätigung...</translation>
        </message>
    </context>
</TS>
