<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Neboli zistené žiadne tlačiarne</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Tlačiarne</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Beží</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Zastavené</translation>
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
            <translation>Vypnuté</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmvér duplexnej jednotky</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Stav duplexnej jednotky</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuté</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmvér</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Teplota hlavy</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Vlhkosť</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Súbor ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Celkové počítadlo</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Počítadlo matu</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Typ média</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tlačiareň</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Zostávajúce hárky</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stav</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Podporované veľkosti</translation>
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
            <translation>Modrá</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Rámčeky</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>E-mailové upozornenie</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-mail od</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-mail komu</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Zelená</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Typ média: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Tlačiareň: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Červená</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Zostávajúce médium</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Plánovaný e-mail</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Priečinok programu: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Záznam udalostí</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Nastavenia</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo nie je možné spustiť.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Čakajte, prosím...</translation>
        </message>
    </context>
</TS>
