<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
            <translation>Il download non è terminato entro %1; è stato annullato</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Il download era troppo lento: %1 byte in %2, meno dei %3 byte al secondo necessari; è stato annullato</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Niente da comprimere</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Esiste già una cartella con quel nome</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Nessun file di log entra in un archivio di %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Impossibile collocare l'archivio nella sua posizione</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Impossibile scrivere l'archivio in quella cartella</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>La cartella dell'archivio non esiste</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Impossibile impostare i permessi dell'archivio</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Sono stati esportati gli ultimi %1 giorni; i log più vecchi non entravano (al massimo %2 MiB, %3 file)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Il programma zip non è riuscito: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Non ci sono ancora file di log</translation>
        </message>
    </context>
</TS>
