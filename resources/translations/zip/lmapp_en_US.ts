<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>The archive could not be unpacked</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>A file name holds a line break</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>The archive holds %1 entries, more than the %2 allowed</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>The entries of the archive cannot be read</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>The archive holds a symbolic link: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>The size of the archive's content cannot be read</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>The archive unpacks to %1 bytes, more than the %2 allowed</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>The archive was refused while unpacking: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>The archive was refused: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>The archive holds an entry outside its folder: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>The file is not a readable ZIP archive</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>The zip program failed</translation>
        </message>
    </context>
</TS>
