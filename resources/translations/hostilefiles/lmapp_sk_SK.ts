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
</TS>
