<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Opening the package installer...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>The installer has the update; the station is closing...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>The package could not be kept in %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>The package installer has not answered yet</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Updates are not set up in this build</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 was not found on the update server</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>A secure connection to %1 could not be made</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Host not found: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>The certificate of %1 is not trusted</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>The update server answered with HTTP status %1</translation>
        </message>
    </context>
</TS>
