<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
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
            <translation>Sťahovanie neskončilo do %1; bolo zrušené</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Sťahovanie bolo príliš pomalé: %1 bajtov za %2, menej ako potrebných %3 bajtov za sekundu; bolo zrušené</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Nie je čo zabaliť</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Priečinok s týmto názvom už existuje</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Do archívu s veľkosťou %1 MiB sa nezmestí žiadny súbor protokolu</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Archív nie je možné umiestniť na jeho miesto</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Archív nie je možné zapísať do tohto priečinka</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Priečinok archívu neexistuje</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Oprávnenia archívu nie je možné nastaviť</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Exportovaných bolo posledných %1 dní; staršie protokoly sa nezmestili (najviac %2 MiB, %3 súborov)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Program zip zlyhal: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Zatiaľ neexistujú žiadne súbory protokolov</translation>
        </message>
    </context>
</TS>
