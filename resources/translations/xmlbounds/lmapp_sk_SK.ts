<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (riadok %2, stĺpec %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Deklarácia typu dokumentu sa neprijíma.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Očakával sa prvok.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>Prvok „%1“ má viac ako %2 atribútov.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Prvok „%1“ obsahuje viac ako %2 prvkov.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Prvok „%1“ obsahuje prvok „%2“; hodnota smie obsahovať len text.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Entita „%1“ sa neprijíma.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Text neobsahuje žiadny prvok XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>namiesto „Border“ je „%1“</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>namiesto „Borders“ je „%1“</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Súbor rámikov %1 sa nedá prečítať (%2); bol uložený ako %3 a formát nemá žiadne rámiky, kým sa znova nepridajú</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Súbor rámikov %1 sa nedá prečítať (%2); formát nemá žiadne rámiky a súbor sa nepodarilo odložiť: ďalšie uloženie rámikov tohto formátu ho nahradí</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>obsahuje deklaráciu typu dokumentu alebo entitu</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>má viac ako %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>obsahuje viac ako %1 rámikov</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>neobsahuje prvok „Borders“</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>nie je to bežný čitateľný súbor: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Súbor rámikov v archíve sa nedá prečítať: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Súbor nastavení v archíve nie je súborom nastavení tejto stanice: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Tento formát už má %1 rámikov a vzorov, čo je najviac, koľko pojme. Ak chcete pridať ďalší, jeden odstráňte.</translation>
        </message>
    </context>
</TS>
