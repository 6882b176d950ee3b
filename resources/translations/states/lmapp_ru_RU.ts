<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Сбой температуры головки</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Сбой температуры бумаги</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Сбой температуры намотки</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Крышка открыта</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Ошибка резака</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Ошибка данных</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Отключен</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Охлаждение головки</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Ошибка положения головки</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Ошибка напряжения головки</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Готов</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Нет лотка обрезков</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Ошибка определения бумаги</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Нет бумаги</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Замятие бумаги</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Охлаждение мотора намотки</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Ошибка прижимного ролика</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Вентилятор БП остановлен</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Ошибка модуля RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Нет ленты</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Ошибка ленты</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Ошибка натяжения ленты</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Ожидание</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Системная ошибка</translation>
        </message>
    </context>
</TS>
