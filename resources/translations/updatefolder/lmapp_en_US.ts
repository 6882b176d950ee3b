<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>The folder %1 belongs to another user</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>The folder %1 could not be made private: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>The folder %1 could not be made: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>The folder %1 could not be opened: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>The folder %1 is a link; updates are kept only in a folder of the station's own</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>The kept package %1 was changed after it was verified</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>The station's folder is not known</translation>
        </message>
    </context>
</TS>
