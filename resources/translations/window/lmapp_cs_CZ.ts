<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Nebyly zjištěny žádné tiskárny</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Tiskárny</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Běží</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Zastaveno</translation>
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
            <translation>Vypnuto</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware duplexní jednotky</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Stav duplexní jednotky</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Zapnuto</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Teplota hlavy</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Vlhkost</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Soubor ICM</translation>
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
            <translation>Tiskárna</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Sériové číslo</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Zbývající listy</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stav</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Podporované velikosti</translation>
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
            <translation>Rámečky</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>E-mailové upozornění</translation>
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
            <translation>Tiskárna: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Červená</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Zbývající médium</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Plánovaný e-mail</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Složka programu: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Záznam událostí</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Nastavení</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo nelze spustit.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Čekejte prosím...</translation>
        </message>
    </context>
</TS>
