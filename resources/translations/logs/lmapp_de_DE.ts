<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
            <translation>Der Download wurde nicht innerhalb von %1 beendet und wurde abgebrochen</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Der Download war zu langsam: %1 Bytes in %2, weniger als die nötigen %3 Bytes pro Sekunde; er wurde abgebrochen</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Nichts zu packen</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Keine Protokolldatei passt in ein Archiv von %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Das Archiv konnte nicht an seinen Platz gelegt werden</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Das Archiv konnte nicht in diesen Ordner geschrieben werden</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Der Ordner des Archivs ist nicht vorhanden</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Die Zugriffsrechte des Archivs konnten nicht gesetzt werden</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Die letzten %1 Tage wurden exportiert; ältere Protokolle passten nicht hinein (höchstens %2 MiB, %3 Dateien)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Das Programm zip ist fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Es gibt noch keine Protokolldateien</translation>
        </message>
    </context>
</TS>
