<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Guía del actuador: error de posición inicial</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Cabrestante: error</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Cortador: error de retirada</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Cortador: error de posición inicial</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Cortador: error de inicialización</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Cortador: posición desconocida</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Atasco de papel: sensor de expulsión (desactivado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Atasco de papel: sensor de expulsión (activado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Atasco de papel: sensor de paso (desactivado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Atasco de papel: sensor de paso (activado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Atasco de papel: sensor FG de volteo</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Atasco de papel: sensor de volteo 1 (desactivado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Atasco de papel: sensor de volteo 1 (activado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Atasco de papel: sensor de volteo 2 (desactivado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Atasco de papel: sensor de volteo 2 (activado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Atasco de papel: sensor FG de ranura</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Atasco de papel: sensor de ranura (desactivado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Atasco de papel: sensor de ranura (activado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Atasco de papel: sensor de alimentación (desactivado)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Atasco de papel: sensor de alimentación (activado)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Palanca: error de bajada</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Palanca: error de bloqueo</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Palanca: error de subida</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>No conectado</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Sin errores</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Guía de paso: error en la expulsión</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Guía de paso: error de inicialización</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Guía de paso: posición desconocida</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Guía de paso: error en el volteo</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Guía de paso: error en la alimentación</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Rodillo de presión: error de cierre</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Rodillo de presión: error de inicialización</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Rodillo de presión: error de apertura</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Rodillo de presión: posición desconocida</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Papel restante: sensor de expulsión</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Papel restante: sensor de paso</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Papel restante: sensor de volteo 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Papel restante: sensor de volteo 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Papel restante: sensor de ranura</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Papel restante: sensor de alimentación</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Rodillo de volteo: error</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Giro del volteo: error de posición inicial</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Giro del volteo: error de giro inverso</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Guía lateral: error de posición inicial</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Guía lateral: error de inicialización</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Guía lateral: error de posición</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Error del sistema</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Cubierta superior abierta</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Bandeja fuera</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Estado desconocido %1</translation>
        </message>
    </context>
</TS>
