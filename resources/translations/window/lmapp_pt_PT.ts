<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Nenhuma impressora detetada</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impressoras</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Em funcionamento</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Parado</translation>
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
            <translation>Desativado</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Firmware da unidade frente e verso</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Estado da unidade frente e verso</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Firmware</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Temperatura da cabeça</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Humidade</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Ficheiro ICM</translation>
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
            <translation>Tipo de suporte</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Impressora</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Número de série</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Folhas restantes</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Estado</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Tamanhos suportados</translation>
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
            <translation>Molduras</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Alerta por e-mail</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>E-mail de</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>E-mail para</translation>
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
            <translation>Tipo de suporte: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Impressora: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Vermelho</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Suporte restante</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>E-mail agendado</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Pasta do programa: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Registo de eventos</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Definições</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>Não é possível iniciar o ZOV Lumo.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Aguarde...</translation>
        </message>
    </context>
</TS>
