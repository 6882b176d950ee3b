<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
            <translation>Pobieranie nie zakończyło się w ciągu %1; zostało anulowane</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Pobieranie było zbyt wolne: %1 bajtów w %2, mniej niż wymagane %3 bajtów na sekundę; zostało anulowane</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Nie ma nic do spakowania</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Folder o tej nazwie już istnieje</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Żaden plik logu nie mieści się w archiwum o rozmiarze %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Nie udało się umieścić archiwum na miejscu</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Nie udało się zapisać archiwum w tym folderze</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Folder archiwum nie istnieje</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Nie udało się ustawić uprawnień archiwum</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Wyeksportowano ostatnie %1 dni; starsze logi się nie zmieściły (najwyżej %2 MiB, %3 plików)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Program zip zakończył się błędem: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Nie ma jeszcze plików logów</translation>
        </message>
    </context>
</TS>
