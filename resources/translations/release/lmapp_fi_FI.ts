<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Avataan pakettien asennusohjelmaa...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Asennusohjelma sai päivityksen; asema sulkeutuu...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Pakettia ei voitu tallentaa kansioon %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Asema jatkaa toimintaansa. Asenna päivitys pääkäyttäjänä tai sudolla:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Pakettien asennusohjelma ei ole vielä vastannut</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Asema jatkaa toimintaansa. Jos asennusohjelma avautuu, asenna päivitys siinä ja käynnistä asema uudelleen. Jos se ei avaudu, suorita pääkäyttäjänä tai sudolla:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Päivityksiä ei ole määritetty tähän koontiversioon</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>Tiedostoa %1 ei löytynyt päivityspalvelimelta</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Suojattua yhteyttä palvelimeen %1 ei saatu</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Palvelinta ei löydy: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Palvelimen %1 varmenteeseen ei luoteta</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Päivityspalvelin vastasi HTTP-tilalla %1</translation>
        </message>
    </context>
</TS>
