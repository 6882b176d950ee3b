<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Błędna temperatura głowicy</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Błędna temperatura papieru</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Błędna temperatura nawijania</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Otwarta pokrywa</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Błąd obcinarki</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Błąd danych</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Odłączona</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Chłodzenie głowicy</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Błąd pozycji głowicy</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Błąd napięcia głowicy</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Gotowa</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Brak pojemnika na ścinki</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Błąd definicji papieru</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Brak papieru</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Zacięcie papieru</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Chłodzenie silnika nawijania</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Błąd rolki dociskowej</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Wentylator zasilacza stoi</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Drukuje</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Błąd modułu RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Koniec taśmy</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Błąd taśmy</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Błąd naprężenia taśmy</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Czuwanie</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Błąd systemu</translation>
        </message>
    </context>
</TS>
