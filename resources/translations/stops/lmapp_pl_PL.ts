<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Plik wydruku %1 pozostawiony w kolejce przez poprzednie uruchomienie został usunięty: jego zdjęcie %2 nadal znajduje się w obserwowanym folderze i zostanie stamtąd wydrukowane</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Plik wydruku dwustronnego %1 pozostawiony w kolejce przez poprzednie uruchomienie nie zostanie wydrukowany: brak pliku jego drugiej strony. Jest przechowywany w %2: wydrukuj go ręcznie razem z drugą stroną</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Plik wydruku dwustronnego %1 pozostawiony w kolejce przez poprzednie uruchomienie ma o %2 wydruków więcej niż jego druga strona %3; nie są one drukowane osobno. Jest przechowywany w %4: wydrukuj je ręcznie razem z drugą stroną</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Nie udało się oznaczyć wydrukowanego pliku %1 w %2 do archiwizacji przed zatrzymaniem: zarchiwizuj go stamtąd ręcznie</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Nie udało się zapisać listy zdjęć pozostawionych w ich folderach obserwowanych, %1, przed zatrzymaniem (%2). Wydrukowany plik %3 został teraz usunięty z folderu obserwowanego %4, aby nie został wydrukowany ponownie</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Nie udało się zapisać listy zdjęć pozostawionych w ich folderach obserwowanych, %1, przed zatrzymaniem (%2). Wydrukowany plik %3 nadal jest w folderze obserwowanym %4: usuń go stamtąd przed następnym uruchomieniem, inaczej zostanie wydrukowany ponownie</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2, gdy stacja się zatrzymała, i mógł zostać wydrukowany: ten wydruk nie jest powtarzany, pozostałe wydruki (%3) tak. Plik jest przechowywany w %4: wydrukuj go stamtąd ponownie, jeśli brakuje strony</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2, gdy stacja się zatrzymała, i mógł zostać wydrukowany: nie jest drukowany ponownie. Jest przechowywany w %3: wydrukuj go stamtąd ponownie, jeśli brakuje strony</translation>
        </message>
    </context>
</TS>
