<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Scostamento taglio 2 pollici (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Percorso Lumo aggiuntivo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archivia le immagini</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Spianatura carta</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Vuoi riavviare il software?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Opaco fine</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Lucido</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Alta densità</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Pollici</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Lustro</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Opaco</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Unità di misura</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Timeout multitaglio (sec.)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Tipo di finitura</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Carta in esaurimento - Errore</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Carta in esaurimento - Avviso</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Tipo di finitura opaco parziale</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Stampe</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Risoluzione</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Impostazioni salvate</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Avvia ridotto a icona</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Le modifiche effettuate richiedono il riavvio del software</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Impossibile salvare le impostazioni</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Impostazioni</translation>
        </message>
    </context>
</TS>
