<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Inna stacja (proces %1) już działa na folderze %2; ta się nie uruchamia, aby żadne zdjęcie nie zostało wydrukowane dwukrotnie</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Nie można usunąć pliku %1 z obserwowanego folderu %2 (tylko do odczytu?); został przygotowany do druku i nie zostanie wydrukowany ponownie, dopóki się nie zmieni</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Plik %1 zmienił się podczas przygotowywania do druku; drukowana jest odczytana wersja, a nowa zostanie przygotowana ponownie</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Nie udało się przygotować pliku %1 do druku: %2; nastąpi ponowna próba</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Nie udało się wydrukować pliku %1: %2; pozostaje w swoim folderze</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Brak folderu %1 i nie udało się go ponownie utworzyć; żadne zdjęcie nie zostanie pobrane, dopóki folder nie istnieje</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Brakowało folderu %1; został utworzony ponownie</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Plik wydruku %1 w kolejce jest uszkodzony lub niekompletny i został przeniesiony do %2; nie zostanie wydrukowany</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Plik wydruku %1 w kolejce jest uszkodzony lub niekompletny; nie zostanie wydrukowany</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Brak obserwowanego folderu %1 i nie udało się go ponownie utworzyć</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Brakowało obserwowanego folderu %1; został utworzony ponownie</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>nie udało się go przygotować do druku</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>to nie jest obraz</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>format obrazu nie jest obsługiwany</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>nie udało się zapisać pliku wydruku (czy dysk jest pełny?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>plik jest pusty</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>obraz jest uszkodzony</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>obraz jest nadal niekompletny po %1 s</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>obraz jest zbyt duży, aby go zdekodować w %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Nie można usunąć pliku %1 z folderu obserwowanego %2 (tylko do odczytu?); został przygotowany do druku. Nie udało się zapisać listy zdjęć, których nie drukuje się ponownie, %3 (%4); próba jest ponawiana, dopóki stacja działa. Jeśli stacja zatrzyma się przed jej zapisaniem, najpierw usuń plik z folderu obserwowanego, inaczej zostanie wydrukowany ponownie</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Lista zdjęć pozostawionych w ich folderach obserwowanych, %1, została teraz zapisana: nie są drukowane ponownie, dopóki się nie zmienią</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Wydrukowany plik %1 pozostaje w %2, ponieważ %3; jest oznaczony jako wydrukowany i nie zostanie wydrukowany ponownie</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Wydrukowany plik %1 został przeniesiony do %2, ponieważ %3; nie zostanie wydrukowany ponownie</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>nie udało się go zarchiwizować</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>nie udało się go usunąć</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Wydrukowany plik %1 w %2 został teraz oznaczony: zostanie zarchiwizowany przy następnym uruchomieniu</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Wydrukowany plik %1 przeniesiono do %2, ponieważ nie można go było zarchiwizować; nie jest drukowany ponownie. Nie udało się zapisać jego znacznika archiwizacji przy następnym uruchomieniu (%3); próba jest ponawiana, dopóki stacja działa. Jeśli stacja zatrzyma się wcześniej, zarchiwizuj plik stamtąd ręcznie</translation>
        </message>
    </context>
</TS>
