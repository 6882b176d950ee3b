<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (riga %2, colonna %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Una dichiarazione del tipo di documento non è accettata.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Era atteso un elemento.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>L’elemento «%1» ha più di %2 attributi.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>L’elemento «%1» contiene più di %2 elementi.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>L’elemento «%1» contiene l’elemento «%2»; un valore contiene solo testo.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>L’entità «%1» non è accettata.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Il testo non contiene alcun elemento XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>al posto di «Border» c’è «%1»</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>al posto di «Borders» c’è «%1»</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Il file delle cornici %1 non può essere letto (%2); è stato conservato come %3 e il formato non ha cornici finché non vengono aggiunte di nuovo</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Il file delle cornici %1 non può essere letto (%2); il formato non ha cornici e il file non è stato messo da parte: il prossimo salvataggio delle cornici di questo formato lo sostituirà</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>contiene una dichiarazione del tipo di documento o un’entità</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>supera %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>contiene più di %1 cornici</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>non contiene alcun elemento «Borders»</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>non è un file normale leggibile: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Un file delle cornici nell’archivio non può essere letto: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Il file delle impostazioni nell’archivio non è un file delle impostazioni di questa stazione: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Questo formato ha già %1 cornici e motivi, il massimo consentito. Rimuovine uno per aggiungerne un altro.</translation>
        </message>
    </context>
</TS>
