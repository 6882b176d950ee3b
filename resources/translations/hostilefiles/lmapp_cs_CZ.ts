<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>s ním by soubory rámečků formátů měly dohromady více než %1 MiB, nejvíc, kolik stanice načte</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>s ním by formáty měly dohromady více než %1 rámečků a vzorů, nejvíc, kolik stanice načte</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>Prvek „%1“ má atribut „%2“, který stanice nikdy nezapisuje.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Prvek „%1“ obsahuje „%2“ víc než jednou.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Prvek „%1“ obsahuje „%2“, který tam stanice nikdy nezapisuje.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Formáty už mají dohromady %1 rámečků a vzorů, což je nejvíc, kolik stanice pojme. Chcete-li přidat další, odeberte jeden z libovolného formátu.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Při spuštění byl vrácen přerušený import nastavení: dřívější složka „%1“ je zpět v úložišti a složka, která byla na jejím místě, byla ponechána jako %2, protože stanice nedokáže poznat, zda ji vytvořil import. Prohlédněte ji a odstraňte, až nebude potřeba.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>Vynecháno souborů s řídicími znaky nebo neplatným UTF-8 v názvu: %1 (žádný protokol se tak nejmenuje)</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Seznam již ohlášených symbolických odkazů, %1, nelze přečíst (%2) a nepodařilo se jej odložit stranou (%3): symbolické odkazy, které jsou nyní ve sledovaných složkách, se netisknou a znovu se jednotlivě neuvádějí</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Seznam již ohlášených symbolických odkazů, %1, nelze přečíst (%2); byl uschován jako %3: symbolické odkazy, které jsou nyní ve sledovaných složkách, se netisknou a znovu se jednotlivě neuvádějí</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Sledované složky obsahují více než %L1 symbolických odkazů: žádný se netiskne a odkazy nad prvních %L1 se neuvádějí jednotlivě</translation>
        </message>
    </context>
</TS>
