<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Abnormálna teplota hlavy</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Abnormálna teplota média</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Abnormálna teplota navíjača</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Otvorený kryt</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Chyba rezačky</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Chyba dát</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Odpojená</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Chladenie hlavy</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Chyba polohy hlavy</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Chyba napätia hlavy</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Pripravená</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Chýba nádoba na odpad</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Chyba definície papiera</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Došiel papier</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Zaseknutý papier</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Chladenie navíjača</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Chyba prítlačného valca</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventilátor zdroja stojí</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Tlačí</translation>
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
            <translation>Chyba napnutia pásky</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Pohotovosť</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Systémová chyba</translation>
        </message>
    </context>
</TS>
