<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Otwieranie instalatora pakietów...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Instalator ma aktualizację; stacja się zamyka...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Nie można zachować pakietu w %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Stacja działa dalej. Aby zainstalować aktualizację, uruchom jako root lub przez sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Instalator pakietów jeszcze nie odpowiedział</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Stacja działa dalej. Jeśli instalator się otworzy, zainstaluj w nim aktualizację i uruchom stację ponownie. Jeśli się nie otworzy, uruchom jako root lub przez sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Aktualizacje nie są skonfigurowane w tej kompilacji</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>Nie znaleziono %1 na serwerze aktualizacji</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Nie można nawiązać bezpiecznego połączenia z %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Nie znaleziono hosta: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Certyfikat serwera %1 nie jest zaufany</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Serwer aktualizacji odpowiedział kodem HTTP %1</translation>
        </message>
    </context>
</TS>
