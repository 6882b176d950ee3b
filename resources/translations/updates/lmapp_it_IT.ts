<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>È già in corso un aggiornamento del firmware</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Verifica la connessione a Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Download completato. Vuoi aggiornare il firmware?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Impossibile scaricare il firmware</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Impossibile ottenere le informazioni sull'ultimo firmware</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Impossibile aggiornare il firmware</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware aggiornato</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Non sono disponibili aggiornamenti del firmware per questa stampante</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Impossibile creare una cartella temporanea privata</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Non spegnere la stampante durante l'aggiornamento del firmware</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Il firmware è già aggiornato</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Il pacchetto firmware è stato rifiutato; non è stato scritto nulla</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>La stampante deve essere inattiva per eseguire l'aggiornamento</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Il server degli aggiornamenti non ha indicato alcun archivio firmware valido</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Attendi che sia terminato</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>La stampante non è più collegata</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>sconosciuta</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Verifica la connessione a Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Download completato. Vuoi aggiornare il software ora?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Impossibile scaricare l'aggiornamento</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Impossibile ottenere le informazioni sull'ultimo software</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Impossibile creare una cartella temporanea privata</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Il software è già aggiornato</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>La stazione continua a funzionare; l'aggiornamento resta pronto</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>L'archivio di aggiornamento non contiene il pacchetto "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Impossibile passare l'aggiornamento al programma di installazione dei pacchetti</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Il pacchetto di aggiornamento è stato rifiutato; non è stato installato nulla</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Il server degli aggiornamenti non ha indicato alcun archivio di aggiornamento valido</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Il software verrà chiuso</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Esiste già una cartella con quel nome</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Impossibile creare una cartella privata per l'importazione</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Niente da esportare</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Impossibile collocare l'archivio nella sua posizione</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Impossibile estrarre l'archivio (potrebbe contenere collegamenti)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Impossibile scrivere l'archivio in quella cartella</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>La cartella dell'archivio non esiste</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Impossibile impostare i permessi dell'archivio</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>La cartella "%1" non esiste</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Il programma zip non è riuscito</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Impossibile esportare la cartella "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Nessuna chiave pubblica configurata per verificare il pacchetto</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>La chiave pubblica configurata non è valida</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Impossibile leggere il pacchetto</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Impossibile verificare la firma del pacchetto</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>La firma del pacchetto non corrisponde</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>La firma del pacchetto è assente o non valida</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Il contenuto del pacchetto non corrisponde alla sua firma</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Il pacchetto firmware non contiene il suo file firmware</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Il pacchetto firmware non contiene il file dei dati colore "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Il pacchetto firmware non indica alcun file firmware</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Impossibile estrarre il pacchetto</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Il pacchetto è firmato per la cartella "%1", non per "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Il pacchetto è firmato come versione %1, ma il server degli aggiornamenti ha annunciato la versione %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>La versione %1 del pacchetto non è più recente della versione installata %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Il server ha inviato più dei %1 byte consentiti per questo file; il download è stato annullato</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Il server ha annunciato %1 byte, più dei %2 byte consentiti per questo file; il download è stato annullato</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Il download si è bloccato: nessun dato da %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Il server degli aggiornamenti "%1" è rifiutato: gli aggiornamenti si accettano solo tramite https://</translation>
        </message>
    </context>
</TS>
