<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Le fichier de réglages de l'archive est beaucoup trop grand : décompressé, il dépasse %1 Kio ; un fichier de réglages fait quelques Kio</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Le fichier de cadres « %1 » de l'archive est beaucoup trop grand : il dépasse %2 Kio ; un fichier de cadres fait quelques Kio</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Les cadres n'ont pas pu être mis en place : %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Les réglages n'ont pas pu être mis en place : %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Impossible de décompresser l’archive</translation>
        </message>
    </context>
</TS>
