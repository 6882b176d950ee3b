<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (řádek %2, sloupec %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Deklarace typu dokumentu se nepřijímá.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Očekával se prvek.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>Prvek „%1“ má více než %2 atributů.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Prvek „%1“ obsahuje více než %2 prvků.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Prvek „%1“ obsahuje prvek „%2“; hodnota smí obsahovat jen text.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Entita „%1“ se nepřijímá.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Text neobsahuje žádný prvek XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>místo „Border“ stojí „%1“</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>místo „Borders“ stojí „%1“</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Soubor rámečků %1 nelze přečíst (%2); byl uložen jako %3 a formát nemá žádné rámečky, dokud nebudou znovu přidány</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Soubor rámečků %1 nelze přečíst (%2); formát nemá žádné rámečky a soubor nebylo možné odložit stranou: příští uložení rámečků tohoto formátu jej nahradí</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>obsahuje deklaraci typu dokumentu nebo entitu</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>má více než %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>obsahuje více než %1 rámečků</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>neobsahuje prvek „Borders“</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>není to běžný čitelný soubor: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Soubor rámečků v archivu nelze přečíst: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Soubor nastavení v archivu není souborem nastavení této stanice: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Tento formát už má %1 rámečků a vzorů, což je nejvíc, kolik pojme. Chcete-li přidat další, jeden odeberte.</translation>
        </message>
    </context>
</TS>
