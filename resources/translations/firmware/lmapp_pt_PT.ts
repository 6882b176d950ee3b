<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Última atualização</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impressora</translation>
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
            <translation>Procurar atualização</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>A transferir o firmware %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>A transferir o firmware...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>A atualizar o firmware...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>A verificar o firmware...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>A aguardar confirmação...</translation>
        </message>
    </context>
</TS>
