<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Plik %1 w %2 nie został przeniesiony do %3, folderu jego rozmiaru wydruku po zmianie jednostek miary, ponieważ jest tam już plik o tej nazwie; przenieś go tam pod inną nazwą, aby go wydrukować</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Nie udało się przenieść pliku %1 z %2 do %3, folderu jego rozmiaru wydruku po zmianie jednostek miary; przenieś go tam, aby go wydrukować</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Zmieniono jednostki miary: %n plik z %1 przeniesiono do %2, teraz folderu jego rozmiaru wydruku</numerusform>
                <numerusform>Zmieniono jednostki miary: %n pliki z %1 przeniesiono do %2, teraz folderu ich rozmiaru wydruku</numerusform>
                <numerusform>Zmieniono jednostki miary: %n plików z %1 przeniesiono do %2, teraz folderu ich rozmiaru wydruku</numerusform>
            </translation>
        </message>
    </context>
</TS>
