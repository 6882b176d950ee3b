<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Otevírá se instalátor balíčků...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Instalátor má aktualizaci; stanice se zavírá...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Balíček nelze uložit do %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Stanice běží dál. Aktualizaci nainstalujete jako root nebo přes sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Instalátor balíčků zatím neodpověděl</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Stanice běží dál. Pokud se instalátor otevře, nainstalujte v něm aktualizaci a stanici spusťte znovu. Pokud se neotevře, spusťte jako root nebo se sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Aktualizace nejsou v tomto sestavení nastaveny</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>Soubor %1 nebyl na aktualizačním serveru nalezen</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Zabezpečené spojení s %1 nelze navázat</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Server nenalezen: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Certifikát serveru %1 není důvěryhodný</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Aktualizační server odpověděl stavem HTTP %1</translation>
        </message>
    </context>
</TS>
