<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Arkiston asetustiedosto on aivan liian suuri: purettuna se on yli %1 KiB; asetustiedosto on vain muutaman KiB:n kokoinen</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Arkiston kehystiedosto "%1" on aivan liian suuri: se on yli %2 KiB; kehystiedosto on vain muutaman KiB:n kokoinen</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Kehyksiä ei voitu ottaa käyttöön: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Asetuksia ei voitu ottaa käyttöön: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Arkistoa ei voitu purkaa</translation>
        </message>
    </context>
</TS>
