<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Apertura del programma di installazione...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Il programma di installazione ha l'aggiornamento; la stazione si chiude...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Impossibile conservare il pacchetto in %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>La stazione continua a funzionare. Per installare l'aggiornamento, eseguire come root o con sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Il programma di installazione non ha ancora risposto</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>La stazione continua a funzionare. Se il programma di installazione si apre, installa lì l'aggiornamento e riavvia la stazione. Se non si apre, esegui come root o con sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Gli aggiornamenti non sono configurati in questa build</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 non trovato sul server degli aggiornamenti</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Impossibile stabilire una connessione sicura con %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Host non trovato: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Il certificato di %1 non è attendibile</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Il server degli aggiornamenti ha risposto con lo stato HTTP %1</translation>
        </message>
    </context>
</TS>
