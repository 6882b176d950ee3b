<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Ultima actualizare</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimantă</translation>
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
            <translation>Caută actualizare</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Se descarcă firmware-ul %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Se descarcă firmware-ul...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Se actualizează firmware-ul...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Se verifică firmware-ul...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Se așteaptă confirmarea...</translation>
        </message>
    </context>
</TS>
