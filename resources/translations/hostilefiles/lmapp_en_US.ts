<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>with it the formats would have more than %1 borders and patterns together, the most the station reads</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>The element "%1" has the attribute "%2", which the station never writes.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>The element "%1" holds "%2" more than once.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>The element "%1" holds "%2", which the station never writes there.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</translation>
        </message>
    </context>
</TS>
