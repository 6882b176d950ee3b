<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovEnums</name>
        <message>
            <source>UCS_ACT_GUIDE_HOME_ERROR</source>
            <translation>Prowadnica siłownika: błąd pozycji początkowej</translation>
        </message>
        <message>
            <source>UCS_CAPSTAN_TRAPZ_ERROR</source>
            <translation>Wałek napędowy: błąd</translation>
        </message>
        <message>
            <source>UCS_CUTTER_AWAY_ERROR</source>
            <translation>Nóż: błąd cofania</translation>
        </message>
        <message>
            <source>UCS_CUTTER_HOME_ERROR</source>
            <translation>Nóż: błąd pozycji początkowej</translation>
        </message>
        <message>
            <source>UCS_CUTTER_INIT_ERROR</source>
            <translation>Nóż: błąd inicjalizacji</translation>
        </message>
        <message>
            <source>UCS_CUTTER_POS_UNKNOWN</source>
            <translation>Nóż: nieznana pozycja</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_OFF</source>
            <translation>Zacięcie papieru: czujnik wysuwu (wył.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_EJECT_SENS_ON</source>
            <translation>Zacięcie papieru: czujnik wysuwu (wł.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_OFF</source>
            <translation>Zacięcie papieru: czujnik przejścia (wył.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_PASS_SENS_ON</source>
            <translation>Zacięcie papieru: czujnik przejścia (wł.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_FG_SENS</source>
            <translation>Zacięcie papieru: czujnik FG obracania</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_OFF</source>
            <translation>Zacięcie papieru: czujnik obracania 1 (wył.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS1_ON</source>
            <translation>Zacięcie papieru: czujnik obracania 1 (wł.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_OFF</source>
            <translation>Zacięcie papieru: czujnik obracania 2 (wył.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SHELL_SENS2_ON</source>
            <translation>Zacięcie papieru: czujnik obracania 2 (wł.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_FG_SENS</source>
            <translation>Zacięcie papieru: czujnik FG szczeliny</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_OFF</source>
            <translation>Zacięcie papieru: czujnik szczeliny (wył.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SLOT_SENS_ON</source>
            <translation>Zacięcie papieru: czujnik szczeliny (wł.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_OFF</source>
            <translation>Zacięcie papieru: czujnik podawania (wył.)</translation>
        </message>
        <message>
            <source>UCS_JAMMING_SUPPLY_SENS_ON</source>
            <translation>Zacięcie papieru: czujnik podawania (wł.)</translation>
        </message>
        <message>
            <source>UCS_LEVER_DOWN_ERROR</source>
            <translation>Dźwignia: błąd opuszczania</translation>
        </message>
        <message>
            <source>UCS_LEVER_LOCK_ERROR</source>
            <translation>Dźwignia: błąd blokady</translation>
        </message>
        <message>
            <source>UCS_LEVER_UP_ERROR</source>
            <translation>Dźwignia: błąd podnoszenia</translation>
        </message>
        <message>
            <source>UCS_NONCONNECT</source>
            <translation>Nie podłączono</translation>
        </message>
        <message>
            <source>UCS_NON_ERROR</source>
            <translation>Brak błędów</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_EJECT_ERROR</source>
            <translation>Prowadnica przejścia: błąd przy wysuwie</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_INIT_ERROR</source>
            <translation>Prowadnica przejścia: błąd inicjalizacji</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_POS_UNKNOWN</source>
            <translation>Prowadnica przejścia: nieznana pozycja</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SHELL_ERROR</source>
            <translation>Prowadnica przejścia: błąd przy obracaniu</translation>
        </message>
        <message>
            <source>UCS_PASS_GUIDE_SUPPLY_ERROR</source>
            <translation>Prowadnica przejścia: błąd przy podawaniu</translation>
        </message>
        <message>
            <source>UCS_PINCH_CLOSE_ERROR</source>
            <translation>Rolka dociskowa: błąd zamykania</translation>
        </message>
        <message>
            <source>UCS_PINCH_INIT_ERROR</source>
            <translation>Rolka dociskowa: błąd inicjalizacji</translation>
        </message>
        <message>
            <source>UCS_PINCH_OPEN_ERROR</source>
            <translation>Rolka dociskowa: błąd otwierania</translation>
        </message>
        <message>
            <source>UCS_PINCH_POS_UNKNOWN</source>
            <translation>Rolka dociskowa: nieznana pozycja</translation>
        </message>
        <message>
            <source>UCS_REMAIN_EJECT_SENS</source>
            <translation>Pozostały papier: czujnik wysuwu</translation>
        </message>
        <message>
            <source>UCS_REMAIN_PASS_SENS</source>
            <translation>Pozostały papier: czujnik przejścia</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS1</source>
            <translation>Pozostały papier: czujnik obracania 1</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SHELL_SENS2</source>
            <translation>Pozostały papier: czujnik obracania 2</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SLOT_SENS</source>
            <translation>Pozostały papier: czujnik szczeliny</translation>
        </message>
        <message>
            <source>UCS_REMAIN_SUPPLY_SENS</source>
            <translation>Pozostały papier: czujnik podawania</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROLLER_ERROR</source>
            <translation>Rolka obracania: błąd</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_HOME_ERROR</source>
            <translation>Obrót modułu obracania: błąd pozycji początkowej</translation>
        </message>
        <message>
            <source>UCS_SHELL_ROTATE_REV_ERROR</source>
            <translation>Obrót modułu obracania: błąd obrotu wstecznego</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_HOME_ERROR</source>
            <translation>Prowadnica boczna: błąd pozycji początkowej</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_INIT_ERROR</source>
            <translation>Prowadnica boczna: błąd inicjalizacji</translation>
        </message>
        <message>
            <source>UCS_SIDE_GUIDE_POS_ERROR</source>
            <translation>Prowadnica boczna: błąd pozycji</translation>
        </message>
        <message>
            <source>UCS_SYSTEM_ERROR</source>
            <translation>Błąd systemu</translation>
        </message>
        <message>
            <source>UCS_TOP_COVER_OPEN</source>
            <translation>Górna pokrywa otwarta</translation>
        </message>
        <message>
            <source>UCS_TRAY_OUT</source>
            <translation>Taca wysunięta</translation>
        </message>
        <message>
            <source>Unknown state %1</source>
            <translation>Nieznany stan %1</translation>
        </message>
    </context>
</TS>
