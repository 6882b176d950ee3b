<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Otvára sa inštalátor balíkov...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>Inštalátor má aktualizáciu; stanica sa zatvára...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Balík sa nepodarilo uložiť do %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>Stanica beží ďalej. Aktualizáciu nainštalujete ako root alebo cez sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>Inštalátor balíkov zatiaľ neodpovedal</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>Stanica beží ďalej. Ak sa inštalátor otvorí, nainštalujte v ňom aktualizáciu a stanicu spustite znova. Ak sa neotvorí, spustite ako root alebo so sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Aktualizácie nie sú v tejto zostave nastavené</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>Súbor %1 sa na aktualizačnom serveri nenašiel</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Zabezpečené spojenie s %1 sa nepodarilo nadviazať</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Server sa nenašiel: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Certifikát servera %1 nie je dôveryhodný</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Aktualizačný server odpovedal stavom HTTP %1</translation>
        </message>
    </context>
</TS>
