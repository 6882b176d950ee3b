<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Keine Drucker erkannt</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Angehalten</translation>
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
            <translation>Deaktiviert</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware der Duplexeinheit</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Status der Duplexeinheit</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Kopftemperatur</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Luftfeuchtigkeit</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>ICM-Datei</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Gesamtzähler</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Mattzähler</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Medientyp</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Drucker</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Seriennummer</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Verbleibende Blätter</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Unterstützte Formate</translation>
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
            <translation>Blau</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Rahmen</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>E-Mail-Warnung</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-Mail von</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-Mail an</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Medientyp: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Drucker: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Verbleibende Medien</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Geplante E-Mail</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Programmordner: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Ereignisprotokoll</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo kann nicht starten.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Bitte warten...</translation>
        </message>
    </context>
</TS>
