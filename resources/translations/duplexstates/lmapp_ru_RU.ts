<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Направляющая привода: ошибка исходного положения</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Ведущий вал: ошибка</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Резак: ошибка отвода</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Резак: ошибка исходного положения</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Резак: ошибка инициализации</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Резак: положение неизвестно</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Замятие бумаги: датчик выброса (выкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Замятие бумаги: датчик выброса (вкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Замятие бумаги: датчик прохода (выкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Замятие бумаги: датчик прохода (вкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Замятие бумаги: датчик FG переворота</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Замятие бумаги: датчик переворота 1 (выкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Замятие бумаги: датчик переворота 1 (вкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Замятие бумаги: датчик переворота 2 (выкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Замятие бумаги: датчик переворота 2 (вкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Замятие бумаги: датчик FG щели</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Замятие бумаги: датчик щели (выкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Замятие бумаги: датчик щели (вкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Замятие бумаги: датчик подачи (выкл.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Замятие бумаги: датчик подачи (вкл.)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Рычаг: ошибка опускания</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Рычаг: ошибка блокировки</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Рычаг: ошибка подъёма</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>Не подключён</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Нет ошибок</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Направляющая прохода: ошибка на выбросе</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Направляющая прохода: ошибка инициализации</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Направляющая прохода: положение неизвестно</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Направляющая прохода: ошибка на перевороте</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Направляющая прохода: ошибка на подаче</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Прижимной ролик: ошибка закрытия</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Прижимной ролик: ошибка инициализации</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Прижимной ролик: ошибка открытия</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Прижимной ролик: положение неизвестно</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Остаток бумаги: датчик выброса</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Остаток бумаги: датчик прохода</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Остаток бумаги: датчик переворота 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Остаток бумаги: датчик переворота 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Остаток бумаги: датчик щели</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Остаток бумаги: датчик подачи</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Ролик переворота: ошибка</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Поворот переворачивателя: ошибка исходного положения</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Поворот переворачивателя: ошибка обратного вращения</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Боковая направляющая: ошибка исходного положения</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Боковая направляющая: ошибка инициализации</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Боковая направляющая: ошибка положения</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Системная ошибка</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Верхняя крышка открыта</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Лоток извлечён</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Неизвестное состояние %1</translation>
        </message>
    </context>
</TS>
