<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>ABNORMAL_HEAD_TEMPERATURE</source>
            <translation>Température tête anormale</translation>
        </message>
        <message>
            <source>ABNORMAL_MEDIA_TEMPERATURE</source>
            <translation>Température support anormale</translation>
        </message>
        <message>
            <source>ABNORMAL_PAPER_WINDING_MOTOR_TEMPERATURE</source>
            <translation>Température enrouleur anormale</translation>
        </message>
        <message>
            <source>COVER_OPEN</source>
            <translation>Capot ouvert</translation>
        </message>
        <message>
            <source>CUTTER_ERROR</source>
            <translation>Erreur de coupe</translation>
        </message>
        <message>
            <source>DATA_ERROR</source>
            <translation>Erreur de données</translation>
        </message>
        <message>
            <source>DISCONNECTED</source>
            <translation>Déconnectée</translation>
        </message>
        <message>
            <source>HEAD_COOLING_DOWN</source>
            <translation>Refroidissement tête</translation>
        </message>
        <message>
            <source>HEAD_POSITION_ERROR</source>
            <translation>Erreur position tête</translation>
        </message>
        <message>
            <source>HEAD_VOLTAGE_ERROR</source>
            <translation>Erreur tension tête</translation>
        </message>
        <message>
            <source>IDLE</source>
            <translation>Prête</translation>
        </message>
        <message>
            <source>NO_SCRAP_BOX</source>
            <translation>Bac à déchets absent</translation>
        </message>
        <message>
            <source>PAPER_DEFINITION_ERROR</source>
            <translation>Erreur définition papier</translation>
        </message>
        <message>
            <source>PAPER_END</source>
            <translation>Fin du papier</translation>
        </message>
        <message>
            <source>PAPER_JAM</source>
            <translation>Bourrage papier</translation>
        </message>
        <message>
            <source>PAPER_WINDING_MOTOR_COOLING</source>
            <translation>Refroidissement enrouleur</translation>
        </message>
        <message>
            <source>PINCH_ROLLER_POSITION_ERROR</source>
            <translation>Erreur rouleau presseur</translation>
        </message>
        <message>
            <source>POWER_SUPPLY_FAN_STOPPED</source>
            <translation>Ventilateur alim. arrêté</translation>
        </message>
        <message>
            <source>PRINTING</source>
            <translation>Impression</translation>
        </message>
        <message>
            <source>RF_ID_MODULE_ERROR</source>
            <translation>Erreur module RFID</translation>
        </message>
        <message>
            <source>RIBBON_END</source>
            <translation>Fin du ruban</translation>
        </message>
        <message>
            <source>RIBBON_ERROR</source>
            <translation>Erreur ruban</translation>
        </message>
        <message>
            <source>RIBBON_TENSION_ERROR</source>
            <translation>Erreur tension ruban</translation>
        </message>
        <message>
            <source>STANDBY</source>
            <translation>Veille</translation>
        </message>
        <message>
            <source>SYSTEM_ERROR</source>
            <translation>Erreur système</translation>
        </message>
    </context>
</TS>
