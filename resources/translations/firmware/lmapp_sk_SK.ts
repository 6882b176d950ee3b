<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmvér</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Posledná aktualizácia</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tlačiareň</translation>
        </message>
        <message>
            <source>firmware_update_tab_name</source>
            <translation>Firmvér</translation>
        </message>
    </context>
    <context>
        <name>FirmwareUpdatePrinterWidget</name>
        <message>
            <source>Check for update</source>
            <translation>Skontrolovať aktualizáciu</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Sťahuje sa firmvér %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Sťahuje sa firmvér...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Aktualizuje sa firmvér...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Overuje sa firmvér...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Čaká sa na potvrdenie...</translation>
        </message>
    </context>
</TS>
