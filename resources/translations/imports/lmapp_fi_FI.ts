<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Arkiston asetustiedosto on aivan liian suuri: purettuna se on yli %1 KiB; asetustiedosto on vain muutaman KiB:n kokoinen</translation>
        </message>
    </context>
</TS>
