<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Poslední aktualizace</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tiskárna</translation>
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
            <translation>Zkontrolovat aktualizaci</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Stahování firmwaru %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Stahování firmwaru...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Aktualizace firmwaru...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Ověřování firmwaru...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Čeká se na potvrzení...</translation>
        </message>
    </context>
</TS>
