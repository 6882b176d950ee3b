<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2 i mógł zostać wydrukowany: drukarka nie potrafiła tego określić. Ten wydruk nie zostanie powtórzony. Plik jest przechowywany w %3: wydrukuj go stamtąd ponownie, jeśli strony brakuje</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2 i mógł zostać wydrukowany: %3. Ten wydruk nie jest powtarzany. Plik jest zachowany w %4: wydrukuj go stamtąd ponownie, jeśli brakuje strony</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2, która nie jest podłączona: strona czeka na tę drukarkę, a jej licznik rozstrzygnie po jej powrocie, czy została wydrukowana. Jeśli drukarki nie będzie przez %3 godz., plik zostanie zachowany w %4 i uznany za wydrukowany</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>jej polecenie drukowania nie dotarło do drukarki po %1 próbach, a drukarka może nadal trzymać stronę. Wyłącz i włącz drukarkę %2: nie dostanie nowej strony, dopóki może ją jeszcze trzymać</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>drukarka nie została ponownie podłączona w ciągu %1 godz.</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>nie udało się odczytać licznika drukarki</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>licznik drukarki wzrósł o inną wartość, niż liczy ta strona (własny wydruk drukarki lub policzone zacięcie)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>licznik drukarki cofnął się</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Wyłącz ją i włącz: może nadal trzymać niewydrukowaną stronę i do tego czasu nie dostanie nowej strony</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Plik wydruku %1 czeka: nie można zapisać jego rekordu (%2). Zostanie wydrukowany, gdy rekord da się zapisać</translation>
        </message>
    </context>
</TS>
