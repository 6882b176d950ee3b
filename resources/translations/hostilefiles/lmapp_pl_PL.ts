<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>z nim pliki ramek formatów miałyby łącznie ponad %1 MiB, najwięcej, ile stacja odczytuje</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>z nim formaty miałyby łącznie ponad %1 ramek i wzorów, najwięcej, ile stacja odczytuje</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>Element „%1” ma atrybut „%2”, którego stacja nigdy nie zapisuje.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Element „%1” zawiera „%2” więcej niż raz.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Element „%1” zawiera „%2”, którego stacja nigdy tam nie zapisuje.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Formaty mają już łącznie %1 ramek i wzorów, najwięcej, ile stacja może pomieścić. Usuń jeden z dowolnego formatu, aby dodać kolejny.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Przy starcie cofnięto przerwany import ustawień: wcześniejszy folder „%1” wrócił do repozytorium, a folder, który był na jego miejscu, zachowano jako %2, ponieważ stacja nie może stwierdzić, czy utworzył go import. Przejrzyj go i usuń, gdy nie będzie potrzebny.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>Pominięto pliki ze znakami sterującymi lub niepoprawnym UTF-8 w nazwie (%1): żaden dziennik tak się nie nazywa</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Listy zgłoszonych już dowiązań symbolicznych, %1, nie można odczytać (%2) ani odłożyć na bok (%3): dowiązania symboliczne znajdujące się teraz w folderach obserwowanych nie są drukowane ani ponownie wymieniane pojedynczo</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Listy zgłoszonych już dowiązań symbolicznych, %1, nie można odczytać (%2); zachowano ją jako %3: dowiązania symboliczne znajdujące się teraz w folderach obserwowanych nie są drukowane ani ponownie wymieniane pojedynczo</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Foldery obserwowane zawierają więcej niż %L1 dowiązań symbolicznych: żadne nie zostanie wydrukowane, a dowiązania ponad pierwsze %L1 nie są wymieniane pojedynczo</translation>
        </message>
    </context>
</TS>
