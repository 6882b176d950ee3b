<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>con esso i file delle cornici dei formati supererebbero in tutto %1 MiB, il massimo che la stazione legge</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>con esso i formati avrebbero più di %1 cornici e motivi in tutto, il massimo che la stazione legge</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>L’elemento «%1» ha l’attributo «%2», che la stazione non scrive mai.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>L’elemento «%1» contiene «%2» più di una volta.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>L’elemento «%1» contiene «%2», che la stazione non vi scrive mai.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>I formati hanno già %1 cornici e motivi in tutto, il massimo consentito dalla stazione. Rimuovine uno da un formato qualsiasi per aggiungerne un altro.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>All’avvio è stata annullata un’importazione delle impostazioni interrotta: la cartella precedente «%1» è di nuovo nel repository e la cartella che ne aveva preso il posto è stata conservata come %2, perché la stazione non può sapere se l’ha creata l’importazione. Controllala e rimuovila quando non serve.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>%1 file con caratteri di controllo o UTF-8 non valido nel nome sono stati esclusi: nessun log ha un nome simile</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>L'elenco dei collegamenti simbolici già segnalati, %1, non può essere letto (%2) e non è stato possibile spostarlo da parte (%3): i collegamenti simbolici ora presenti nelle cartelle monitorate non vengono stampati né nominati di nuovo uno per uno</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>L'elenco dei collegamenti simbolici già segnalati, %1, non può essere letto (%2); è stato conservato come %3: i collegamenti simbolici ora presenti nelle cartelle monitorate non vengono stampati né nominati di nuovo uno per uno</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Le cartelle monitorate contengono più di %L1 collegamenti simbolici: nessuno viene stampato, e i collegamenti oltre i primi %L1 non vengono nominati uno per uno</translation>
        </message>
    </context>
</TS>
