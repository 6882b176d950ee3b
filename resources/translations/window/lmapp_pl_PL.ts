<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Nie wykryto drukarek</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Drukarki</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Działa</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Zatrzymano</translation>
        </message>
    </context>
    <context>
        <name>ZovPrinterSummaryDialog</name>
        <message>
            <source>CVD</source>
            <translation>CVD</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Wyłączone</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware modułu dupleksu</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Stan modułu dupleksu</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Włączone</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Temperatura głowicy</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Wilgotność</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Plik ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Licznik całkowity</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Licznik matu</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Typ materiału</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drukarka</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Numer seryjny</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Pozostałe arkusze</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stan</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Obsługiwane rozmiary</translation>
        </message>
        <message>
            <source>iSerial</source>
            <translation>iSerial</translation>
        </message>
    </context>
    <context>
        <name>SoftwareSummaryDialog</name>
        <message>
            <source>Blue</source>
            <translation>Niebieski</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Ramki</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Alert e-mail</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-mail od</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-mail do</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Zielony</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Typ materiału: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Drukarka: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Czerwony</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Pozostały materiał</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Zaplanowany e-mail</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Folder programu: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Rejestr zdarzeń</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Ustawienia</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>Nie można uruchomić ZOV Lumo.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Proszę czekać...</translation>
        </message>
    </context>
</TS>
