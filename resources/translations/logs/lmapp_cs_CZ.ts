<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
            <translation>Stahování neskončilo do %1; bylo zrušeno</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Stahování bylo příliš pomalé: %1 bajtů za %2, méně než potřebných %3 bajtů za sekundu; bylo zrušeno</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Není co zabalit</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Složka s tímto názvem již existuje</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Do archivu o velikosti %1 MiB se nevejde žádný soubor protokolu</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Archiv nelze umístit na jeho místo</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Archiv nelze do této složky zapsat</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Složka archivu neexistuje</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Oprávnění archivu nelze nastavit</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Exportovány byly posledních %1 dnů; starší protokoly se nevešly (nejvýše %2 MiB, %3 souborů)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Program zip selhal: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Zatím neexistují žádné soubory protokolů</translation>
        </message>
    </context>
</TS>
