<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Temperatura cabeça anómala</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Temperatura papel anómala</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Temperatura bobinador anómala</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Tampa aberta</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Erro do cortador</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Erro de dados</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Desligada</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>A arrefecer cabeça</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Erro posição da cabeça</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Erro tensão da cabeça</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Pronta</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Sem caixa de resíduos</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Erro definição do papel</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Sem papel</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Papel encravado</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>A arrefecer bobinador</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Erro do rolo de pressão</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventoinha da fonte parada</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>A imprimir</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Erro do módulo RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Sem fita</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Erro da fita</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Erro tensão da fita</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Em espera</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Erro do sistema</translation>
        </message>
    </context>
</TS>
