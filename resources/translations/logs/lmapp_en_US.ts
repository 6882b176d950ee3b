<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
            <translation>The download did not end within %1; it was cancelled</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Nothing to pack</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>A folder of that name exists</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>No log file fits in an archive of %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>The archive could not be put in place</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>The archive could not be written in that folder</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>The archive's folder does not exist</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>The archive's permissions could not be set</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>The zip program failed: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>There are no log files yet</translation>
        </message>
    </context>
</TS>
