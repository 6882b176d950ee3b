<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>FirmwareUpdateSettingTab</name>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Last Update</source>
            <translation>Ostatnia aktualizacja</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drukarka</translation>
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
            <translation>Sprawdź aktualizację</translation>
        </message>
        <message>
            <source>Downloading firmware %1%</source>
            <translation>Pobieranie firmware %1%</translation>
        </message>
        <message>
            <source>Downloading firmware...</source>
            <translation>Pobieranie firmware...</translation>
        </message>
        <message>
            <source>Updating firmware...</source>
            <translation>Aktualizowanie firmware...</translation>
        </message>
        <message>
            <source>Verifying firmware...</source>
            <translation>Weryfikacja firmware...</translation>
        </message>
        <message>
            <source>Waiting for confirmation...</source>
            <translation>Oczekiwanie na potwierdzenie...</translation>
        </message>
    </context>
</TS>
