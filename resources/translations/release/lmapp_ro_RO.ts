<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Se deschide programul de instalare...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Programul de instalare are actualizarea; stația se închide...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Pachetul nu a putut fi păstrat în %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Stația funcționează în continuare. Pentru a instala actualizarea, rulați ca root sau cu sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Programul de instalare nu a răspuns încă</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Stația funcționează în continuare. Dacă programul de instalare se deschide, instalați acolo actualizarea și reporniți stația. Dacă nu se deschide, rulați ca root sau cu sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Actualizările nu sunt configurate în această versiune</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 nu a fost găsit pe serverul de actualizări</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Nu s-a putut stabili o conexiune securizată cu %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Gazda nu a fost găsită: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Certificatul lui %1 nu este de încredere</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Serverul de actualizări a răspuns cu starea HTTP %1</translation>
        </message>
    </context>
</TS>
