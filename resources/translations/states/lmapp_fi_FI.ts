<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Pään lämpötila poikkeava</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Paperin lämpötila poikkeava</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Kelaimen lämpötila poikkeava</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Kansi auki</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Leikkurivirhe</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Tietovirhe</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Ei yhteyttä</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Tulostuspää jäähtyy</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Pään asentovirhe</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Pään jännitevirhe</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Valmis</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Ei jätelaatikkoa</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Paperin määritysvirhe</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Paperi loppu</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Paperitukos</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Kelausmoottori jäähtyy</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Puristusrullan asentovirhe</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Virtalähteen tuuletin seis</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Tulostaa</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>RFID-moduulin virhe</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Nauha loppu</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Nauhavirhe</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Nauhan kireysvirhe</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Valmiustila</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Järjestelmävirhe</translation>
        </message>
    </context>
</TS>
