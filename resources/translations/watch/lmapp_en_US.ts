<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>The file %1 could not be prepared for printing: %2; it will be tried again</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>The file %1 could not be printed: %2; it stays in its folder</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>The folder %1 is missing and could not be created again; no photo is taken until it exists</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>The folder %1 was missing and has been created again</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>The print file %1 in the queue is damaged or incomplete; it is not printed</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>The watch folder %1 is missing and could not be created again</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>The watch folder %1 was missing and has been created again</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>it could not be prepared for printing</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>it is not an image</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>its image format is not supported</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>its print file could not be written (is the disk full?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>the file is empty</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>the image is damaged</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>the image is still incomplete after %1 seconds</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>the image is too large to be decoded in %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>The printed file %1 was moved to %2 because %3; it is not printed again</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>it could not be archived</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>it could not be deleted</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>The printed file %1 in %2 could be marked now: it is archived at the next start</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</translation>
        </message>
    </context>
</TS>
