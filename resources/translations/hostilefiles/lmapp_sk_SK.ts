<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>s ním by súbory rámikov formátov mali spolu viac ako %1 MiB, najviac, koľko stanica načíta</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>s ním by formáty mali spolu viac ako %1 rámikov a vzorov, najviac, koľko stanica načíta</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>Prvok „%1“ má atribút „%2“, ktorý stanica nikdy nezapisuje.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Prvok „%1“ obsahuje „%2“ viac ako raz.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Prvok „%1“ obsahuje „%2“, ktorý tam stanica nikdy nezapisuje.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Formáty už majú spolu %1 rámikov a vzorov, čo je najviac, koľko stanica pojme. Ak chcete pridať ďalší, odstráňte jeden z ľubovoľného formátu.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Pri spustení bol vrátený prerušený import nastavení: predchádzajúci priečinok „%1“ je späť v úložisku a priečinok, ktorý bol na jeho mieste, bol ponechaný ako %2, pretože stanica nedokáže rozpoznať, či ho vytvoril import. Prezrite si ho a odstráňte ho, keď nebude potrebný.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>Vynechané súbory s riadiacimi znakmi alebo neplatným UTF-8 v názve: %1 (žiadny protokol sa tak nevolá)</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Zoznam už ohlásených symbolických odkazov, %1, nemožno prečítať (%2) a nepodarilo sa ho odložiť nabok (%3): symbolické odkazy, ktoré sú teraz v sledovaných priečinkoch, sa netlačia a znova sa jednotlivo neuvádzajú</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Zoznam už ohlásených symbolických odkazov, %1, nemožno prečítať (%2); bol uschovaný ako %3: symbolické odkazy, ktoré sú teraz v sledovaných priečinkoch, sa netlačia a znova sa jednotlivo neuvádzajú</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Sledované priečinky obsahujú viac než %L1 symbolických odkazov: žiadny sa netlačí a odkazy nad prvých %L1 sa neuvádzajú jednotlivo</translation>
        </message>
    </context>
</TS>
