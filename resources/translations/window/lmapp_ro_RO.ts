<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Nu a fost detectată nicio imprimantă</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Imprimante</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>În funcțiune</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Oprit</translation>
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
            <translation>Dezactivat</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware-ul unității față-verso</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Starea unității față-verso</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activat</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Temperatura capului</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Umiditate</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Fișier ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Contor total</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Contor mat</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tip suport</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Imprimantă</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Număr de serie</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Coli rămase</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stare</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Dimensiuni acceptate</translation>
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
            <translation>Albastru</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Chenare</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Alertă prin e-mail</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-mail de la</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-mail către</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Tip suport: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Imprimantă: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Roșu</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Suport rămas</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>E-mail programat</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Dosarul programului: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Registrul evenimentelor</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Setări</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo nu poate porni.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Vă rugăm să așteptați...</translation>
        </message>
    </context>
</TS>
