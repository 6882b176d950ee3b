<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Laiteohjelmiston päivitys on jo käynnissä</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Tarkista internetyhteys</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Lataus valmis. Haluatko päivittää laiteohjelmiston?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Laiteohjelmistoa ei voitu ladata</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Uusimman laiteohjelmiston tietoja ei voitu hakea</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Laiteohjelmistoa ei voitu päivittää</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Laiteohjelmisto päivitetty</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Tälle tulostimelle ei ole tarjolla laiteohjelmistopäivityksiä</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Yksityistä väliaikaiskansiota ei voitu luoda</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Älä sammuta tulostinta laiteohjelmiston päivityksen aikana</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Laiteohjelmisto on jo ajan tasalla</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Laiteohjelmistopaketti hylättiin; mitään ei kirjoitettu</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Tulostimen on oltava joutilaana päivitystä varten</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Päivityspalvelin ei ilmoittanut kelvollista laiteohjelmistoarkistoa</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Odota, kunnes se on päättynyt</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Tulostin ei ole enää kytkettynä</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>tuntematon</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Tarkista internetyhteys</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Lataus valmis. Haluatko päivittää ohjelman nyt?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Päivitystä ei voitu ladata</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Uusimman ohjelmaversion tietoja ei voitu hakea</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Yksityistä väliaikaiskansiota ei voitu luoda</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Ohjelma on jo ajan tasalla</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Asema jatkaa toimintaansa; päivitys pysyy valmiina</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>Päivitysarkistossa ei ole pakettia "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Päivitystä ei voitu antaa pakettien asennusohjelmalle</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Päivityspaketti hylättiin; mitään ei asennettu</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Päivityspalvelin ei ilmoittanut kelvollista päivitysarkistoa</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Ohjelma sulkeutuu</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Samanniminen kansio on jo olemassa</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Tuontia varten ei voitu luoda yksityistä kansiota</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Ei mitään vietävää</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Arkistoa ei voitu siirtää paikalleen</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Arkistoa ei voitu purkaa (se voi sisältää linkkejä)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Arkistoa ei voitu kirjoittaa kyseiseen kansioon</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Arkiston kansiota ei ole olemassa</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Arkiston käyttöoikeuksia ei voitu asettaa</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>Kansiota "%1" ei ole olemassa</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Zip-ohjelma epäonnistui</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Kansiota "%1" ei voi viedä: %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Paketin tarkistamiseen ei ole määritetty julkista avainta</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Määritetty julkinen avain ei kelpaa</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Pakettia ei voitu lukea</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Paketin allekirjoitusta ei voitu tarkistaa</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Paketin allekirjoitus ei täsmää</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Paketin allekirjoitus puuttuu tai on virheellinen</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Paketin sisältö ei vastaa sen allekirjoitusta</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Laiteohjelmistopaketissa ei ole sen laiteohjelmistotiedostoa</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Laiteohjelmistopaketissa ei ole väritietotiedostoa "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Laiteohjelmistopaketti ei nimeä laiteohjelmistotiedostoa</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Pakettia ei voitu purkaa</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Paketti on allekirjoitettu kansiolle "%1", ei kansiolle "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Paketti on allekirjoitettu versioksi %1, mutta päivityspalvelin ilmoitti version %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Paketin versio %1 ei ole uudempi kuin asennettu versio %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Palvelin lähetti enemmän kuin tälle tiedostolle sallitut %1 tavua; lataus peruttiin</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Palvelin ilmoitti %1 tavua, enemmän kuin tälle tiedostolle sallitut %2 tavua; lataus peruttiin</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Lataus pysähtyi: ei dataa %1 sekuntiin</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Päivityspalvelin "%1" hylätään: päivitykset otetaan vastaan vain https://-yhteydellä</translation>
        </message>
    </context>
</TS>
