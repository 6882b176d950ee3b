<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Abnormale Kopftemperatur</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Abnormale Medientemperatur</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Abnormale Wickelmotortemperatur</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Abdeckung offen</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Schneidwerkfehler</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Datenfehler</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Nicht verbunden</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Druckkopf kühlt ab</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Kopfpositionsfehler</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Kopfspannungsfehler</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Kein Abfallbehälter</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Papierdefinitionsfehler</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Papier leer</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Papierstau</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Wickelmotor kühlt ab</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Positionsfehler Andruckrolle</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Netzteillüfter steht</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Druckt</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>RFID-Modulfehler</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Farbband leer</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Farbbandfehler</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Farbbandspannungsfehler</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Standby</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Systemfehler</translation>
        </message>
    </context>
</TS>
