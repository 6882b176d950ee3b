<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Abnormal head temperature</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Abnormal media temperature</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Abnormal winding motor temperature</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Cover open</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Cutter error</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Data error</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Disconnected</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Head cooling down</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Head position error</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Head voltage error</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Idle</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>No scrap box</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Paper definition error</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Paper end</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Paper jam</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Winding motor cooling</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Pinch roller position error</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Power supply fan stopped</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Printing</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>RFID module error</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Ribbon end</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Ribbon error</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Ribbon tension error</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Standby</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>System error</translation>
        </message>
    </context>
</TS>
