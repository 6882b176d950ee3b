<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (wiersz %2, kolumna %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Deklaracja typu dokumentu nie jest przyjmowana.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Oczekiwano elementu.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>Element „%1” ma więcej niż %2 atrybutów.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Element „%1” zawiera więcej niż %2 elementów.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Element „%1” zawiera element „%2”; wartość zawiera tylko tekst.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Encja „%1” nie jest przyjmowana.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Tekst nie zawiera żadnego elementu XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>w miejscu „Border” stoi „%1”</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>w miejscu „Borders” stoi „%1”</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Nie można odczytać pliku ramek %1 (%2); zachowano go jako %3, a format nie ma ramek, dopóki nie zostaną dodane ponownie</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Nie można odczytać pliku ramek %1 (%2); format nie ma ramek, a pliku nie udało się odłożyć: następny zapis ramek tego formatu go zastąpi</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>zawiera deklarację typu dokumentu lub encję</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>ma więcej niż %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>zawiera więcej niż %1 ramek</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>nie zawiera elementu „Borders”</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>nie jest to zwykły plik do odczytu: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Nie można odczytać pliku ramek z archiwum: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Plik ustawień w archiwum nie jest plikiem ustawień tej stacji: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Ten format ma już %1 ramek i wzorów, najwięcej, ile może pomieścić. Usuń jeden, aby dodać kolejny.</translation>
        </message>
    </context>
</TS>
