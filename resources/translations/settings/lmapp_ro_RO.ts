<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Decalaj tăiere 2 inci (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Cale Lumo suplimentară</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Arhivează imaginile</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Îndreptarea hârtiei</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Doriți să reporniți programul?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Mat fin</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Lucios</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Densitate mare</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Inci</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Limbă</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Satinat</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Mat</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Unitate de măsură</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Timp limită tăiere multiplă (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nu</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Tipul stratului protector</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Hârtie pe terminate - Eroare</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Hârtie pe terminate - Avertisment</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Tipul stratului protector mat parțial</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Imprimări</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rezoluție</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Setări salvate</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Pornește minimizat</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Modificările efectuate necesită repornirea programului</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Setările nu au putut fi salvate</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Da</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Setări</translation>
        </message>
    </context>
</TS>
