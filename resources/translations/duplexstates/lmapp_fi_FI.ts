<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Toimilaitteen ohjain: kotiasennon virhe</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Vetotela: virhe</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Leikkuri: vetäytymisvirhe</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Leikkuri: kotiasennon virhe</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Leikkuri: alustusvirhe</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Leikkuri: asento tuntematon</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Paperitukos: poistoanturi (pois)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Paperitukos: poistoanturi (päällä)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Paperitukos: läpivientianturi (pois)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Paperitukos: läpivientianturi (päällä)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Paperitukos: käännön FG-anturi</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Paperitukos: kääntöanturi 1 (pois)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Paperitukos: kääntöanturi 1 (päällä)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Paperitukos: kääntöanturi 2 (pois)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Paperitukos: kääntöanturi 2 (päällä)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Paperitukos: raon FG-anturi</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Paperitukos: rakoanturi (pois)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Paperitukos: rakoanturi (päällä)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Paperitukos: syöttöanturi (pois)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Paperitukos: syöttöanturi (päällä)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Vipu: laskuvirhe</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Vipu: lukitusvirhe</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Vipu: nostovirhe</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>Ei yhdistetty</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Ei virheitä</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Läpivientiohjain: virhe poistossa</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Läpivientiohjain: alustusvirhe</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Läpivientiohjain: asento tuntematon</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Läpivientiohjain: virhe käännössä</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Läpivientiohjain: virhe syötössä</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Puristustela: sulkemisvirhe</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Puristustela: alustusvirhe</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Puristustela: avausvirhe</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Puristustela: asento tuntematon</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Paperia jäljellä: poistoanturi</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Paperia jäljellä: läpivientianturi</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Paperia jäljellä: kääntöanturi 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Paperia jäljellä: kääntöanturi 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Paperia jäljellä: rakoanturi</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Paperia jäljellä: syöttöanturi</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Kääntötela: virhe</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Kääntäjän kierto: kotiasennon virhe</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Kääntäjän kierto: takaisinkierron virhe</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Sivuohjain: kotiasennon virhe</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Sivuohjain: alustusvirhe</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Sivuohjain: asentovirhe</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Järjestelmävirhe</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Yläkansi auki</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Lokero poistettu</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Tuntematon tila %1</translation>
        </message>
    </context>
</TS>
