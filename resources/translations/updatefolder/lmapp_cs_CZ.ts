<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Složka %1 patří jinému uživateli</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Složku %1 nebylo možné nastavit jako soukromou: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Složku %1 nebylo možné vytvořit: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Složku %1 nebylo možné otevřít: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Složka %1 je odkaz; aktualizace se uchovávají jen ve vlastní složce stanice</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Uchovaný balíček %1 byl po ověření změněn</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Složka stanice není známa</translation>
        </message>
    </context>
</TS>
