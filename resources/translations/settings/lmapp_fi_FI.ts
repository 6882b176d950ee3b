<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>2 tuuman leikkauksen siirtymä (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Lisä-Lumo-polku</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Arkistoi kuvat</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Paperin oikaisu</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Haluatko käynnistää ohjelman uudelleen?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Hienomatta</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Kiiltävä</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Suuri tiheys</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Tuumat</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Kieli</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Puolikiiltävä</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Matta</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Mittayksikkö</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Monileikkauksen aikakatkaisu (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Ei</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Suojapinnoitteen tyyppi</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Paperi loppumassa - Virhe</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Paperi loppumassa - Varoitus</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Osamatan suojapinnoitteen tyyppi</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Tulosteet</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Tarkkuus</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Asetukset tallennettu</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Käynnistä pienennettynä</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Tekemäsi muutokset edellyttävät ohjelman uudelleenkäynnistystä</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Asetuksia ei voitu tallentaa</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Kyllä</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Asetukset</translation>
        </message>
    </context>
</TS>
