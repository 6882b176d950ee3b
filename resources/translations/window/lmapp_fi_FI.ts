<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Tulostimia ei havaittu</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Tulostimet</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Käynnissä</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Pysäytetty</translation>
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
            <translation>Ei käytössä</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Kaksipuoliyksikön laiteohjelmisto</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Kaksipuoliyksikön tila</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Käytössä</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Laiteohjelmisto</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Tulostuspään lämpötila</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Kosteus</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>ICM-tiedosto</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Kokonaislaskuri</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Mattalaskuri</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Materiaalityyppi</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Tulostin</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Sarjanumero</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Arkkeja jäljellä</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Tila</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Tuetut koot</translation>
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
            <translation>Sininen</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Kehykset</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Sähköpostihälytys</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>Lähettäjän sähköposti</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>Vastaanottajien sähköpostit</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Vihreä</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Materiaalityyppi: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Tulostin: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Punainen</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Materiaalia jäljellä</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Ajastettu sähköposti</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Ohjelmakansio: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Tapahtumaloki</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Asetukset</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo ei voi käynnistyä.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Odota...</translation>
        </message>
    </context>
</TS>
