<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Temperatură cap anormală</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Temperatură hârtie anormală</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Temperatură înfășurare anormală</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Capac deschis</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Eroare cuțit</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Eroare de date</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Deconectată</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Răcire cap</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Eroare poziție cap</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Eroare tensiune cap</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Pregătită</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Lipsește cutia de resturi</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Eroare definire hârtie</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Hârtie terminată</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Hârtie blocată</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Răcire motor înfășurare</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Eroare rolă de presiune</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventilator sursă oprit</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Imprimă</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Eroare modul RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Panglică terminată</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Eroare panglică</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Eroare tensionare panglică</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Așteptare</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Eroare de sistem</translation>
        </message>
    </context>
</TS>
