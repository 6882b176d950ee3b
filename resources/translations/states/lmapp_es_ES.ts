<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Temperatura cabezal anómala</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Temperatura papel anómala</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Temperatura bobinado anómala</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Tapa abierta</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Error del cortador</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Error de datos</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Desconectada</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Enfriando cabezal</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Error posición cabezal</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Error tensión cabezal</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Sin caja de recortes</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Error definición papel</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Sin papel</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Atasco de papel</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Enfriando motor bobinado</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Error rodillo de presión</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventilador fuente parado</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Imprimiendo</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Error módulo RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Sin cinta</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Error de cinta</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Error tensión cinta</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>En espera</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Error del sistema</translation>
        </message>
    </context>
</TS>
