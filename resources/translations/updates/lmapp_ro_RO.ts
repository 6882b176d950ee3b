<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>O actualizare de firmware este deja în curs</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Verificați conexiunea la internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Descărcare finalizată. Doriți să actualizați firmware-ul?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Firmware-ul nu a putut fi descărcat</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Informațiile despre cel mai recent firmware nu au putut fi obținute</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Firmware-ul nu a putut fi actualizat</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware-ul a fost actualizat</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Nu sunt oferite actualizări de firmware pentru această imprimantă</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nu s-a putut crea un dosar temporar privat</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Nu opriți imprimanta în timpul actualizării firmware-ului</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Firmware-ul este deja actualizat</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Pachetul de firmware a fost refuzat; nu s-a scris nimic</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Imprimanta trebuie să fie inactivă pentru a efectua actualizarea</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Serverul de actualizări nu a indicat nicio arhivă de firmware validă</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Așteptați până se termină</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Imprimanta nu mai este conectată</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>necunoscută</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Verificați conexiunea la internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Descărcare finalizată. Doriți să actualizați programul acum?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Actualizarea nu a putut fi descărcată</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Informațiile despre cea mai recentă versiune a programului nu au putut fi obținute</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nu s-a putut crea un dosar temporar privat</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Programul este deja actualizat</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Stația continuă să funcționeze; actualizarea rămâne pregătită</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>Arhiva de actualizare nu conține pachetul "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Actualizarea nu a putut fi transmisă programului de instalare a pachetelor</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Pachetul de actualizare a fost refuzat; nu s-a instalat nimic</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Serverul de actualizări nu a indicat nicio arhivă de actualizare validă</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Programul se va închide</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Există deja un dosar cu acest nume</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Nu s-a putut crea un dosar privat pentru import</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Nimic de exportat</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Arhiva nu a putut fi pusă la locul ei</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Arhiva nu a putut fi dezarhivată (poate conține legături)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Arhiva nu a putut fi scrisă în acel dosar</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Dosarul arhivei nu există</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Permisiunile arhivei nu au putut fi setate</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>Dosarul "%1" nu există</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Programul zip a eșuat</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Dosarul "%1" nu poate fi exportat: %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Nu este configurată nicio cheie publică pentru verificarea pachetului</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Cheia publică configurată nu este validă</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Pachetul nu a putut fi citit</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Semnătura pachetului nu a putut fi verificată</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Semnătura pachetului nu corespunde</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Semnătura pachetului lipsește sau este incorectă</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Conținutul pachetului nu corespunde semnăturii sale</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Pachetul de firmware nu conține fișierul său de firmware</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Pachetul de firmware nu conține fișierul de date de culoare "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Pachetul de firmware nu indică niciun fișier de firmware</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Pachetul nu a putut fi dezarhivat</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Pachetul este semnat pentru folderul "%1", nu pentru "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Pachetul este semnat ca versiunea %1, dar serverul de actualizări a anunțat versiunea %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Versiunea %1 a pachetului nu este mai nouă decât versiunea instalată %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Serverul a trimis mai mult decât cei %1 octeți permiși pentru acest fișier; descărcarea a fost anulată</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Serverul a anunțat %1 octeți, mai mult decât cei %2 octeți permiși pentru acest fișier; descărcarea a fost anulată</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Descărcarea s-a blocat: nicio dată de %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Serverul de actualizări "%1" este refuzat: actualizările sunt acceptate numai prin https://</translation>
        </message>
    </context>
</TS>
