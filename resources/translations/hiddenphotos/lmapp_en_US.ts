<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</translation>
        </message>
    </context>
</TS>
