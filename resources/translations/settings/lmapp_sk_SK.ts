<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Posun rezu 2 palce (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Ďalšia cesta Lumo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archivovať obrázky</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Vyrovnanie papiera</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Chcete program reštartovať?</translation>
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
            <translation>Časový limit viacnásobného rezu (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Typ ochrannej vrstvy</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Dochádzajúci papier - Chyba</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Dochádzajúci papier - Varovanie</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Typ ochrannej vrstvy čiastočného matu</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Tlače</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozlíšenie</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Nastavenia uložené</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Spúšťať minimalizovane</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Vykonané zmeny vyžadujú reštart programu</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nastavenia nie je možné uložiť</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Áno</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Nastavenia</translation>
        </message>
    </context>
</TS>
