<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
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
            <translation>Descărcarea nu s-a încheiat în %1; a fost anulată</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Descărcarea a fost prea lentă: %1 octeți în %2, mai puțin decât cei %3 octeți pe secundă necesari; a fost anulată</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Nimic de arhivat</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Există deja un dosar cu acest nume</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Niciun fișier jurnal nu încape într-o arhivă de %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Arhiva nu a putut fi pusă la locul ei</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Arhiva nu a putut fi scrisă în acel dosar</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Dosarul arhivei nu există</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Permisiunile arhivei nu au putut fi setate</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Au fost exportate ultimele %1 zile; jurnalele mai vechi nu au încăput (cel mult %2 MiB, %3 fișiere)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Programul zip a eșuat: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Încă nu există fișiere jurnal</translation>
        </message>
    </context>
</TS>
