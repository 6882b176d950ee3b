<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>The download did not end within %1; it was cancelled</source>
            <translation>Lataus ei päättynyt %1 kuluessa; se peruttiin</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Lataus oli liian hidas: %1 tavua %2 aikana, alle vaaditun %3 tavua sekunnissa; se peruttiin</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Ei mitään pakattavaa</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Samanniminen kansio on jo olemassa</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Yksikään lokitiedosto ei mahdu %1 MiB:n arkistoon</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Arkistoa ei voitu siirtää paikalleen</translation>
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
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Viimeisimmät %1 päivää vietiin; vanhemmat lokit eivät mahtuneet (enintään %2 MiB, %3 tiedostoa)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Zip-ohjelma epäonnistui: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Lokitiedostoja ei ole vielä</translation>
        </message>
    </context>
</TS>
