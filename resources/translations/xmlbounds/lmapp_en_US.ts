<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (line %2, column %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>A document type declaration is not taken.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>An element was expected.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>The element "%1" has more than %2 attributes.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>The element "%1" holds more than %2 elements.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>The element "%1" holds the element "%2"; a value holds text only.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>The entity "%1" is not taken.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>The text holds no XML element.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>"%1" stands where "Border" belongs</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>"%1" stands where "Borders" belongs</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>it holds a document type declaration or an entity</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>it holds more than %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>it holds more than %1 borders</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>it holds no "Borders" element</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>it is not a plain file that can be read: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>A borders file in the archive cannot be read: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>The settings file in the archive is not a settings file of this station: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</translation>
        </message>
    </context>
</TS>
