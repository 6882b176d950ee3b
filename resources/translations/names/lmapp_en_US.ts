<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>the name of its print file is too long for the file system (give it a shorter name)</translation>
        </message>
    </context>
</TS>
