<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Installationsprogramm wird geöffnet...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Der Installer hat das Update; die Station wird beendet...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Das Paket konnte nicht in %1 abgelegt werden</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Die Station läuft weiter. Zum Installieren des Updates als root oder mit sudo ausführen:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Der Paketinstaller hat noch nicht geantwortet</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Die Station läuft weiter. Öffnet sich der Installer, installieren Sie das Update dort und starten Sie die Station neu. Öffnet er sich nicht, als root oder mit sudo ausführen:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Updates sind in diesem Build nicht eingerichtet</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 wurde auf dem Update-Server nicht gefunden</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Keine sichere Verbindung zu %1 möglich</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Host nicht gefunden: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Dem Zertifikat von %1 wird nicht vertraut</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Der Update-Server antwortete mit HTTP-Status %1</translation>
        </message>
    </context>
</TS>
