<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (Zeile %2, Spalte %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Eine Dokumenttypdeklaration wird nicht angenommen.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Ein Element wurde erwartet.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>Das Element „%1“ hat mehr als %2 Attribute.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Das Element „%1“ enthält mehr als %2 Elemente.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Das Element „%1“ enthält das Element „%2“; ein Wert enthält nur Text.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Die Entität „%1“ wird nicht angenommen.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Der Text enthält kein XML-Element.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>an der Stelle von „Border“ steht „%1“</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>an der Stelle von „Borders“ steht „%1“</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Die Rahmendatei %1 kann nicht gelesen werden (%2); sie wurde als %3 aufbewahrt, und das Format hat keine Rahmen, bis sie wieder hinzugefügt werden</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Die Rahmendatei %1 kann nicht gelesen werden (%2); das Format hat keine Rahmen, und die Datei konnte nicht beiseitegelegt werden: das nächste Speichern der Rahmen dieses Formats ersetzt sie</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>sie enthält eine Dokumenttypdeklaration oder eine Entität</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>sie ist größer als %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>sie enthält mehr als %1 Rahmen</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>sie enthält kein Element „Borders“</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>sie ist keine lesbare gewöhnliche Datei: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Eine Rahmendatei im Archiv kann nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Die Einstellungsdatei im Archiv ist keine Einstellungsdatei dieser Station: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Dieses Format hat bereits %1 Rahmen und Muster, mehr fasst es nicht. Entfernen Sie einen, um einen weiteren hinzuzufügen.</translation>
        </message>
    </context>
</TS>
