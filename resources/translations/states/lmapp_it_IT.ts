<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Temperatura testina anomala</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Temperatura carta anomala</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Temperatura avvolgitore anomala</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Coperchio aperto</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Errore taglierina</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Errore dati</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Disconnessa</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Raffreddamento testina</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Errore posizione testina</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Errore tensione testina</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Pronta</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Vaschetta scarti assente</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Errore definizione carta</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Carta esaurita</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Carta inceppata</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Raffreddamento avvolgitore</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Errore rullo pressore</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventola alimentatore ferma</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>In stampa</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Errore modulo RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Nastro esaurito</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Errore nastro</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Errore tensione nastro</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Standby</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Errore di sistema</translation>
        </message>
    </context>
</TS>
