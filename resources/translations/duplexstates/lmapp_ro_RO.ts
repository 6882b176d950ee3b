<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Ghidajul actuatorului: eroare a poziției inițiale</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Cabestan: eroare</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Dispozitiv de tăiere: eroare la retragere</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Dispozitiv de tăiere: eroare a poziției inițiale</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Dispozitiv de tăiere: eroare de inițializare</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Dispozitiv de tăiere: poziție necunoscută</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Blocaj hârtie: senzor de evacuare (inactiv)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Blocaj hârtie: senzor de evacuare (activ)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Blocaj hârtie: senzor de trecere (inactiv)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Blocaj hârtie: senzor de trecere (activ)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Blocaj hârtie: senzor FG de întoarcere</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Blocaj hârtie: senzor de întoarcere 1 (inactiv)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Blocaj hârtie: senzor de întoarcere 1 (activ)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Blocaj hârtie: senzor de întoarcere 2 (inactiv)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Blocaj hârtie: senzor de întoarcere 2 (activ)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Blocaj hârtie: senzor FG de fantă</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Blocaj hârtie: senzor de fantă (inactiv)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Blocaj hârtie: senzor de fantă (activ)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Blocaj hârtie: senzor de alimentare (inactiv)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Blocaj hârtie: senzor de alimentare (activ)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Pârghie: eroare la coborâre</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Pârghie: eroare la blocare</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Pârghie: eroare la ridicare</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>Neconectat</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Nicio eroare</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Ghidaj de trecere: eroare la evacuare</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Ghidaj de trecere: eroare de inițializare</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Ghidaj de trecere: poziție necunoscută</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Ghidaj de trecere: eroare la întoarcere</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Ghidaj de trecere: eroare la alimentare</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Rolă de presiune: eroare la închidere</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Rolă de presiune: eroare de inițializare</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Rolă de presiune: eroare la deschidere</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Rolă de presiune: poziție necunoscută</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Hârtie rămasă: senzor de evacuare</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Hârtie rămasă: senzor de trecere</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Hârtie rămasă: senzor de întoarcere 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Hârtie rămasă: senzor de întoarcere 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Hârtie rămasă: senzor de fantă</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Hârtie rămasă: senzor de alimentare</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Rolă de întoarcere: eroare</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Rotirea întorcătorului: eroare a poziției inițiale</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Rotirea întorcătorului: eroare la rotirea inversă</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Ghidaj lateral: eroare a poziției inițiale</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Ghidaj lateral: eroare de inițializare</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Ghidaj lateral: eroare de poziție</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Eroare de sistem</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Capac superior deschis</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Tavă scoasă</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Stare necunoscută %1</translation>
        </message>
    </context>
</TS>
