<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>Przesunięcie cięcia 2 cale (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Dodatkowa ścieżka Lumo</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archiwizuj obrazy</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Prostowanie papieru</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Czy chcesz ponownie uruchomić program?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Delikatny mat</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Błysk</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>Wysoka gęstość</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Cale</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Język</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Satyna</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Mat</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Jednostki miary</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Limit czasu wielokrotnego cięcia (s)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nie</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Rodzaj powłoki</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Kończący się papier - Błąd</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Kończący się papier - Ostrzeżenie</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Rodzaj powłoki częściowego matu</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Wydruki</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Rozdzielczość</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Ustawienia zapisane</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Uruchamiaj zminimalizowany</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>Wprowadzone zmiany wymagają ponownego uruchomienia programu</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Nie udało się zapisać ustawień</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Tak</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Ustawienia</translation>
        </message>
    </context>
</TS>
