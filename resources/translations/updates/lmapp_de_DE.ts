<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Es läuft bereits ein Firmware-Update</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Prüfen Sie Ihre Internetverbindung</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Download abgeschlossen. Möchten Sie die Firmware aktualisieren?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Firmware konnte nicht heruntergeladen werden</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Informationen zur neuesten Firmware konnten nicht abgerufen werden</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Firmware konnte nicht aktualisiert werden</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware aktualisiert</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Für diesen Drucker werden keine Firmware-Updates angeboten</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Es konnte kein privater temporärer Ordner angelegt werden</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Bitte schalten Sie den Drucker während des Firmware-Updates nicht aus</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Die Firmware ist bereits aktuell</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Das Firmware-Paket wurde abgelehnt; es wurde nichts geschrieben</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Der Drucker muss für das Update untätig sein</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Der Update-Server hat kein gültiges Firmware-Archiv genannt</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Warten Sie, bis es beendet ist</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Der Drucker ist nicht mehr angeschlossen</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>unbekannt</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Prüfen Sie Ihre Internetverbindung</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Download abgeschlossen. Möchten Sie die Software jetzt aktualisieren?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Update konnte nicht heruntergeladen werden</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Informationen zur neuesten Software konnten nicht abgerufen werden</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Es konnte kein privater temporärer Ordner angelegt werden</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Die Software ist bereits aktuell</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Die Station läuft weiter; das Update bleibt bereit</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>Das Update-Archiv enthält kein Paket "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Das Update konnte nicht an den Paketinstaller übergeben werden</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Das Update-Paket wurde abgelehnt; es wurde nichts installiert</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Der Update-Server hat kein gültiges Update-Archiv genannt</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Die Software wird dabei geschlossen</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Für den Import konnte kein privater Ordner angelegt werden</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Nichts zu exportieren</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Das Archiv konnte nicht an seinen Platz gelegt werden</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Das Archiv konnte nicht entpackt werden (es enthält möglicherweise Verknüpfungen)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Das Archiv konnte nicht in diesen Ordner geschrieben werden</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Der Ordner des Archivs ist nicht vorhanden</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Die Zugriffsrechte des Archivs konnten nicht gesetzt werden</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>Der Ordner "%1" ist nicht vorhanden</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Das Programm zip ist fehlgeschlagen</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Der Ordner "%1" kann nicht exportiert werden: %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Zur Prüfung des Pakets ist kein öffentlicher Schlüssel eingerichtet</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Der eingerichtete öffentliche Schlüssel ist ungültig</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Das Paket konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Die Signatur des Pakets konnte nicht geprüft werden</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Die Signatur des Pakets stimmt nicht überein</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Die Signatur des Pakets fehlt oder ist fehlerhaft</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Der Inhalt des Pakets stimmt nicht mit seiner Signatur überein</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Das Firmware-Paket enthält seine Firmware-Datei nicht</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Das Firmware-Paket enthält die Farbdatendatei "%1" nicht</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Das Firmware-Paket nennt keine Firmware-Datei</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Das Paket konnte nicht entpackt werden</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Das Paket ist für den Ordner "%1" signiert, nicht für "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Das Paket ist als Version %1 signiert, der Update-Server hat aber Version %2 angekündigt</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Die Version %1 des Pakets ist nicht neuer als die installierte Version %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Der Server hat mehr als die für diese Datei erlaubten %1 Bytes gesendet; der Download wurde abgebrochen</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Der Server hat %1 Bytes angekündigt, mehr als die für diese Datei erlaubten %2 Bytes; der Download wurde abgebrochen</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Der Download stockt: seit %1 s keine Daten</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Der Update-Server "%1" wird abgelehnt: Updates werden nur über https:// bezogen</translation>
        </message>
    </context>
</TS>
