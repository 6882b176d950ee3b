<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>No se ha detectado ninguna impresora</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impresoras</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>En marcha</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Detenido</translation>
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
            <translation>Desactivado</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware de la unidad dúplex</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Estado de la unidad dúplex</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Activado</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Temperatura del cabezal</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Humedad</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Archivo ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Contador total</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Contador de mate</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Tipo de soporte</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impresora</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Número de serie</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Hojas restantes</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Tamaños admitidos</translation>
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
            <translation>Azul</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Marcos</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Alerta por correo</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>Correo de</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>Correo para</translation>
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
            <translation>Tipo de soporte: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Impresora: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Soporte restante</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Correo programado</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Carpeta del programa: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Registro de eventos</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>ZOV Lumo no puede iniciarse.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Espere...</translation>
        </message>
    </context>
</TS>
