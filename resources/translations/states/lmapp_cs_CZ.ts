<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Abnormální teplota hlavy</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Abnormální teplota média</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Abnormální teplota navíječe</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Otevřený kryt</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Chyba řezačky</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Chyba dat</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Odpojena</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Chlazení hlavy</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Chyba polohy hlavy</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Chyba napětí hlavy</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Připravena</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Chybí odpadní nádoba</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Chyba definice papíru</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Došel papír</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Uvíznutý papír</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Chlazení navíjecího motoru</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Chyba přítlačného válce</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventilátor zdroje stojí</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Tiskne</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Chyba modulu RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Došla páska</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Chyba pásky</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Chyba napnutí pásky</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Pohotovost</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Systémová chyba</translation>
        </message>
    </context>
</TS>
