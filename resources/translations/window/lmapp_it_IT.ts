<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Nessuna stampante rilevata</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Stampanti</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>In funzione</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Fermo</translation>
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
            <translation>Disabilitato</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware dell'unità fronte-retro</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Stato dell'unità fronte-retro</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Abilitato</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Temperatura della testina</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Umidità</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>File ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Contatore totale</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Contatore opaco</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo di supporto</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Stampante</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Numero di serie</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Fogli rimanenti</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Stato</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Formati supportati</translation>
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
            <translation>Blu</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Cornici</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Avviso e-mail</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-mail da</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-mail a</translation>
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
            <translation>Tipo di supporto: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Stampante: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rosso</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Supporto rimanente</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>E-mail programmata</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Cartella del programma: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Registro eventi</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>Impossibile avviare ZOV Lumo.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Attendi...</translation>
        </message>
    </context>
</TS>
