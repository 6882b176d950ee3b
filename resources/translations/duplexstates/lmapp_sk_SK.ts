<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Vodidlo pohonu: chyba východiskovej polohy</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Hnací valec: chyba</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Rezačka: chyba odsunutia</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Rezačka: chyba východiskovej polohy</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Rezačka: chyba inicializácie</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Rezačka: neznáma poloha</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Zaseknutý papier: snímač výstupu (vyp.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Zaseknutý papier: snímač výstupu (zap.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Zaseknutý papier: snímač prechodu (vyp.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Zaseknutý papier: snímač prechodu (zap.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Zaseknutý papier: snímač FG otáčania</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Zaseknutý papier: snímač otáčania 1 (vyp.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Zaseknutý papier: snímač otáčania 1 (zap.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Zaseknutý papier: snímač otáčania 2 (vyp.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Zaseknutý papier: snímač otáčania 2 (zap.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Zaseknutý papier: snímač FG štrbiny</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Zaseknutý papier: snímač štrbiny (vyp.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Zaseknutý papier: snímač štrbiny (zap.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Zaseknutý papier: snímač podávania (vyp.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Zaseknutý papier: snímač podávania (zap.)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Páka: chyba spustenia</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Páka: chyba zaistenia</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Páka: chyba zdvihnutia</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>Nepripojené</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Bez chyby</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Vodidlo prechodu: chyba pri výstupe</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Vodidlo prechodu: chyba inicializácie</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Vodidlo prechodu: neznáma poloha</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Vodidlo prechodu: chyba pri otáčaní</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Vodidlo prechodu: chyba pri podávaní</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Prítlačný valec: chyba zatvorenia</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Prítlačný valec: chyba inicializácie</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Prítlačný valec: chyba otvorenia</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Prítlačný valec: neznáma poloha</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Zvyšný papier: snímač výstupu</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Zvyšný papier: snímač prechodu</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Zvyšný papier: snímač otáčania 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Zvyšný papier: snímač otáčania 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Zvyšný papier: snímač štrbiny</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Zvyšný papier: snímač podávania</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Valec otáčania: chyba</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Otáčanie obracača: chyba východiskovej polohy</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Otáčanie obracača: chyba spätného otáčania</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Bočné vodidlo: chyba východiskovej polohy</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Bočné vodidlo: chyba inicializácie</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Bočné vodidlo: chyba polohy</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Chyba systému</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Horný kryt otvorený</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Zásobník vysunutý</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Neznámy stav %1</translation>
        </message>
    </context>
</TS>
