<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Laiteohjelmisto</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Viimeisin päivitys</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tulostin</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Laiteohjelmisto</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpdatePrinterWidget</name>
        <message>
            <source>Check for update</source>
            <translation>Tarkista päivitys</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Ladataan laiteohjelmistoa %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Ladataan laiteohjelmistoa...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Päivitetään laiteohjelmistoa...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Tarkistetaan laiteohjelmistoa...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Odotetaan vahvistusta...</translation>
        </message>
    </context>
</TS>
