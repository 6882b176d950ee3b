<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>No printers detected</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Printers</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Running</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Stopped</translation>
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
            <translation>Disabled</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Duplex unit firmware</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Duplex unit status</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Enabled</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Head temperature</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Humidity</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>ICM file</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Life counter</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Matte counter</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Media type</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Printer</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Serial number</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Sheets remaining</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Supported sizes</translation>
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
            <translation>Blue</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Borders</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Email Alert</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>Email From</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>Email To</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Green</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Media Type: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Printer: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Remaining media</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Scheduled Email</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Program folder: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Event registry</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo cannot start.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Please wait...</translation>
        </message>
    </context>
</TS>
