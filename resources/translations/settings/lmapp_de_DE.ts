<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Schnittversatz 2 Zoll (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Zusätzlicher Lumo-Pfad</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Bilder archivieren</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Papier glätten</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Möchten Sie die Software neu starten?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Feinmatt</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Glänzend</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Hohe Dichte</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Zoll</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Seidenglanz</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Matt</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Maßeinheit</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Multicut-Zeitlimit (Sek.)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Art der Schutzschicht</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Papier geht zur Neige - Fehler</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Papier geht zur Neige - Warnung</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Art der Teilmatt-Schutzschicht</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Drucke</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Auflösung</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Einstellungen gespeichert</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Minimiert starten</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Ihre Änderungen erfordern einen Neustart der Software</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Einstellungen</translation>
        </message>
    </context>
</TS>
