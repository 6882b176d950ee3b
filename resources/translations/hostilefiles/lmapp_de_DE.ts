<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>mit ihr hielten die Rahmendateien der Formate zusammen mehr als %1 MiB, mehr liest die Station nicht</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>mit ihr hätten die Formate zusammen mehr als %1 Rahmen und Muster, mehr liest die Station nicht</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>Das Element „%1“ hat das Attribut „%2“, das die Station nie schreibt.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Das Element „%1“ enthält „%2“ mehr als einmal.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Das Element „%1“ enthält „%2“, das die Station dort nie schreibt.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Die Formate haben zusammen bereits %1 Rahmen und Muster, mehr fasst die Station nicht. Entfernen Sie einen aus einem beliebigen Format, um einen weiteren hinzuzufügen.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Ein abgebrochener Import von Einstellungen wurde beim Start rückgängig gemacht: Der frühere Ordner „%1“ ist wieder im Repository, und der Ordner an seiner Stelle wurde als %2 aufbewahrt, da die Station nicht erkennen kann, ob der Import ihn angelegt hat. Sehen Sie ihn durch und entfernen Sie ihn, wenn er nicht gebraucht wird.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>%1 Dateien mit Steuerzeichen oder ungültigem UTF-8 im Namen wurden ausgelassen: kein Protokoll heißt so</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Die Liste der bereits gemeldeten symbolischen Verknüpfungen, %1, kann nicht gelesen werden (%2) und konnte nicht beiseitegelegt werden (%3): die symbolischen Verknüpfungen, die jetzt in den überwachten Ordnern liegen, werden nicht gedruckt und nicht erneut einzeln genannt</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Die Liste der bereits gemeldeten symbolischen Verknüpfungen, %1, kann nicht gelesen werden (%2); sie wurde als %3 aufbewahrt: die symbolischen Verknüpfungen, die jetzt in den überwachten Ordnern liegen, werden nicht gedruckt und nicht erneut einzeln genannt</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Die überwachten Ordner enthalten mehr als %L1 symbolische Verknüpfungen: keine davon wird gedruckt, und die Verknüpfungen über die ersten %L1 hinaus werden nicht einzeln genannt</translation>
        </message>
    </context>
</TS>
