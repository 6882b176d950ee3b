<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Wolne bufory: %1, jej model ma %2: wyłącz ją i włącz; drukuje, gdy znów wskażą %1 w bezczynności</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Drukuje z własną liczbą buforów, %1 (jej model ma %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Wolne bufory drukowania drukarki %1 wskazują %2, gdy nic w niej nie ma (bezczynna, nic do niej nie wysłano), podczas gdy %3 ma ich %4. Od teraz stacja przyjmuje %2 jako własną liczbę tej drukarki, także po ponownym uruchomieniu, i drukuje na niej: nic nie trzeba robić</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Wolne bufory drukowania drukarki %1 wskazują %2, gdy nic nie jest do niej w drodze, podczas gdy %3 ma ich %4, gdy nic w niej nie ma. Nie dostaje nowej strony, dopóki stacja nie może stwierdzić, czy drukarka trzyma niewydrukowaną stronę. Wyłącz i włącz drukarkę %1: jeśli bufory znów wskażą %2, gdy jest bezczynna, stacja przyjmie %2 jako własną liczbę tej drukarki i będzie na niej drukować</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Własnych liczb buforów drukarek %1 nie udało się odczytać (%2) ani odłożyć na bok: plik pozostaje bez zmian i nic nie jest w nim zapisywane do następnego uruchomienia. Drukarka, której bufory różnią się od buforów jej modelu, ponownie dowodzi swojej liczby</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Własnych liczb buforów drukarek %1 nie udało się odczytać (%2) i przeniesiono je do %3. Drukarka, której bufory różnią się od buforów jej modelu, ponownie dowodzi swojej liczby</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Własnych liczb buforów drukarek nie udało się zapisać w %1 (%2). Obowiązują, dopóki stacja działa, a lista jest zapisywana ponownie, aż się uda</translation>
        </message>
    </context>
</TS>
