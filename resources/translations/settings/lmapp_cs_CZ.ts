<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Posun řezu 2 palce (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Další cesta Lumo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archivovat obrázky</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Vyrovnání papíru</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Chcete program restartovat?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Jemný mat</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Lesk</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Vysoká hustota</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Palce</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Jazyk</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Pololesk</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Mat</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Jednotky</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Časový limit vícenásobného řezu (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Ne</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Typ ochranné vrstvy</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Docházející papír - Chyba</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Docházející papír - Varování</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Typ ochranné vrstvy částečného matu</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Tisky</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozlišení</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Nastavení uloženo</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Spouštět minimalizovaně</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Provedené změny vyžadují restart programu</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nastavení nelze uložit</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ano</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Nastavení</translation>
        </message>
    </context>
</TS>
