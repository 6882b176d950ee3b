<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (linia %2, coloana %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>O declarație de tip de document nu este acceptată.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Se aștepta un element.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>Elementul „%1” are mai mult de %2 atribute.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Elementul „%1” conține mai mult de %2 elemente.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Elementul „%1” conține elementul „%2”; o valoare conține doar text.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Entitatea „%1” nu este acceptată.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Textul nu conține niciun element XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>în locul lui „Border” se află „%1”</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>în locul lui „Borders” se află „%1”</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Fișierul de rame %1 nu poate fi citit (%2); a fost păstrat ca %3, iar formatul nu are rame până când nu sunt adăugate din nou</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Fișierul de rame %1 nu poate fi citit (%2); formatul nu are rame, iar fișierul nu a putut fi pus deoparte: următoarea salvare a ramelor acestui format îl va înlocui</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>conține o declarație de tip de document sau o entitate</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>are mai mult de %1 KiB</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>conține mai mult de %1 rame</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>nu conține niciun element „Borders”</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>nu este un fișier obișnuit care poate fi citit: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Un fișier de rame din arhivă nu poate fi citit: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Fișierul de setări din arhivă nu este un fișier de setări al acestei stații: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Acest format are deja %1 rame și modele, cel mai mult pe care îl poate avea. Eliminați unul pentru a adăuga altul.</translation>
        </message>
    </context>
</TS>
