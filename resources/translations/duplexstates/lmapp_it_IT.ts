<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Guida dell'attuatore: errore di posizione iniziale</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Rullo di trascinamento: errore</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Taglierina: errore di arretramento</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Taglierina: errore di posizione iniziale</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Taglierina: errore di inizializzazione</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Taglierina: posizione sconosciuta</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Inceppamento carta: sensore di espulsione (inattivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Inceppamento carta: sensore di espulsione (attivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Inceppamento carta: sensore di passaggio (inattivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Inceppamento carta: sensore di passaggio (attivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Inceppamento carta: sensore FG di ribaltamento</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Inceppamento carta: sensore di ribaltamento 1 (inattivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Inceppamento carta: sensore di ribaltamento 1 (attivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Inceppamento carta: sensore di ribaltamento 2 (inattivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Inceppamento carta: sensore di ribaltamento 2 (attivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Inceppamento carta: sensore FG della fessura</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Inceppamento carta: sensore della fessura (inattivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Inceppamento carta: sensore della fessura (attivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Inceppamento carta: sensore di alimentazione (inattivo)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Inceppamento carta: sensore di alimentazione (attivo)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Leva: errore di abbassamento</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Leva: errore di blocco</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Leva: errore di sollevamento</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>Non collegato</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Nessun errore</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Guida di passaggio: errore all'espulsione</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Guida di passaggio: errore di inizializzazione</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Guida di passaggio: posizione sconosciuta</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Guida di passaggio: errore al ribaltatore</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Guida di passaggio: errore all'alimentazione</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Rullo pressore: errore di chiusura</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Rullo pressore: errore di inizializzazione</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Rullo pressore: errore di apertura</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Rullo pressore: posizione sconosciuta</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Carta residua: sensore di espulsione</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Carta residua: sensore di passaggio</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Carta residua: sensore di ribaltamento 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Carta residua: sensore di ribaltamento 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Carta residua: sensore della fessura</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Carta residua: sensore di alimentazione</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Rullo di ribaltamento: errore</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Rotazione del ribaltatore: errore di posizione iniziale</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Rotazione del ribaltatore: errore di rotazione inversa</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Guida laterale: errore di posizione iniziale</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Guida laterale: errore di inizializzazione</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Guida laterale: errore di posizione</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Errore di sistema</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Coperchio superiore aperto</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Vassoio estratto</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Stato sconosciuto %1</translation>
        </message>
    </context>
</TS>
