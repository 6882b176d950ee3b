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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>drukarka nie została ponownie podłączona w ciągu %1 godz. Jeśli drukarka %2 wróci, wyłącz ją i włącz: do tego czasu nie dostanie nowej strony</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>nie wiadomo, gdzie stał licznik drukarki przed stroną (drukarka pracowała albo nie została jeszcze odczytana jako pusta, gdy strona do niej poszła; albo stacja zatrzymała się, gdy dwie strony były w drodze do niej)</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2, która nie jest podłączona: jego strona czeka w tej drukarce bez polecenia druku i zostanie dokończona, gdy drukarka wróci. Jeśli drukarki nie będzie przez %3 godz., plik zostanie wydrukowany od nowa</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Podłącz ją ponownie: czeka na nią strona w drodze do niej</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Drukarka %1 nie trzyma już strony, z powodu której była zablokowana, i znów przyjmuje strony. Jej licznik zmienił się podczas blokady: mogła wydrukować tę stronę lub własne wydruki</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Drukarka %1 trzyma stronę, która nigdy nie dostała polecenia druku (stacja mogła zatrzymać się podczas wysyłania). Wyłącz i włącz drukarkę %1: do tego czasu nie dostanie nowej strony</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Plik wydruku %1 czekał %2 godz. na drukarkę %3 bez polecenia druku i zostanie wydrukowany od nowa. Jeśli drukarka %3 wróci, wyłącz ją i włącz: do tego czasu nie dostanie nowej strony</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2, która nie jest podłączona: drukarka trzymała jego stronę, nie drukując jej, a strona zostanie dokończona, gdy drukarka wróci. Jeśli drukarki nie będzie przez %3 godz., plik zostanie wydrukowany od nowa</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Plik wydruku %1 nie został wydrukowany: drukarka %3 trzymała jego stronę, nie drukując jej, a potem przez %2 godz. była nieobecna lub nie dało się jej odczytać. Zostanie wydrukowany od nowa. Gdy drukarka %3 wróci, wyłącz ją i włącz: do tego czasu nie dostanie nowej strony</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Plik wydruku %1 nie został wydrukowany: drukarka %2 nie trzyma już jego strony, a jej licznik się nie zmienił. Zostanie wydrukowany ponownie, raz</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Plik wydruku %1 nie został wydrukowany: drukarka %2 trzymała jego stronę, nie drukując jej, i już jej nie trzyma (jej licznik zmieniły w tym czasie jej własne wydruki). Zostanie wydrukowany ponownie, raz</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Drukarka %1 wróciła, a jej licznik pokazuje, że plik wydruku %2 został wydrukowany: nie zostanie wydrukowany ponownie</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Wydruk czeka: drukarka %1 może nadal trzymać niewydrukowaną stronę i nie przyjmie strony, dopóki nie zostanie wyłączona i włączona (format %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Strona pliku wydruku %1 mogła zostać wydrukowana, a jej licznik nie mógł zostać zapisany (%2). Ten wydruk nie zostanie powtórzony; pozostałe wydruki pliku czekają, aż licznik będzie można zapisać</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Drukarka %1 wróciła i pokazuje, że plik wydruku %2 nie został wydrukowany: nie trzyma żadnej strony, a jej licznik stoi tam, gdzie stał przed tą stroną. Plik został policzony jako wydrukowany, gdy drukarki nie było: wydrukuj go ponownie z jego kopii w %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Polecenie druku pliku %1 nie dotarło do drukarki %2 po %n próbie, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</numerusform>
                <numerusform>Polecenie druku pliku %1 nie dotarło do drukarki %2 po %n próbach, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</numerusform>
                <numerusform>Polecenie druku pliku %1 nie dotarło do drukarki %2 po %n próbach, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Polecenie druku pliku %1 nie dotarło do drukarki %2 po najwyżej %n próbie, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</numerusform>
                <numerusform>Polecenie druku pliku %1 nie dotarło do drukarki %2 po najwyżej %n próbach, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</numerusform>
                <numerusform>Polecenie druku pliku %1 nie dotarło do drukarki %2 po najwyżej %n próbach, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>jego polecenie drukowania nie dotarło do drukarki po %n próbie, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</numerusform>
                <numerusform>jego polecenie drukowania nie dotarło do drukarki po %n próbach, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</numerusform>
                <numerusform>jego polecenie drukowania nie dotarło do drukarki po %n próbach, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>jego polecenie drukowania nie dotarło do drukarki po najwyżej %n próbie, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</numerusform>
                <numerusform>jego polecenie drukowania nie dotarło do drukarki po najwyżej %n próbach, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</numerusform>
                <numerusform>jego polecenie drukowania nie dotarło do drukarki po najwyżej %n próbach, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Nie udało się zapisać listy zablokowanych drukarek w %1 (%2). Drukarki pozostają zablokowane, dopóki stacja działa, a lista jest zapisywana ponownie, aż zapis się powiedzie</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Nie udało się odczytać listy zablokowanych drukarek %1 (%2) ani odłożyć jej na bok: pozostaje bez zmian i do następnego uruchomienia nie zostanie w niej zapisana żadna zablokowana drukarka. Wyłącz i włącz każdą drukarkę, która może nadal przetrzymywać niewydrukowaną stronę</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Nie udało się odczytać listy zablokowanych drukarek %1 (%2); przeniesiono ją do %3. Wyłącz i włącz każdą drukarkę, która może nadal przetrzymywać niewydrukowaną stronę</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>licznik drukarki zmienił się, gdy drukarka przetrzymywała niewydrukowaną stronę: własny wydruk drukarki albo sama strona wydrukowana z opóźnieniem</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>licznik drukarki wzrósł po odczycie, który pokazał, że drukarka nic nie zawiera, a jej licznik stoi tam, gdzie przed stroną: własny wydruk drukarki albo ten odczyt był błędny</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Plik wydruku %1 czeka: nie można zapisać jego rekordu (%2). Zostanie wydrukowany, gdy rekord da się zapisać</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>jego polecenie drukowania nie dotarło do drukarki po %1 próbach, a drukarka nie pokazuje, czy nadal trzyma stronę. Wyłącz i włącz drukarkę %2, aby już jej nie trzymała</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Drukarka %1 wróciła i pokazuje, że plik wydruku %2 nie został wydrukowany: nie trzyma żadnej strony, a jej licznik stoi tam, gdzie stał przed tą stroną. Plik został policzony jako wydrukowany, gdy drukarki nie było: wydrukuj go ponownie z zachowanej kopii</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Polecenie druku pliku %1 nie dotarło do drukarki %2 po %3 próbach, a drukarka nadal trzyma stronę. Wyłącz i włącz drukarkę %2: plik zostanie wtedy wydrukowany raz, a do tego czasu drukarka nie dostanie nowej strony</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Plik wydruku %1 czeka: nie można zapisać jego rekordu (%2). Zostanie wydrukowany, gdy rekord da się zapisać</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>licznik drukarki zmienił się, gdy drukarka przetrzymywała niewydrukowaną stronę: własny wydruk drukarki albo sama strona wydrukowana z opóźnieniem</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Nie udało się odczytać listy zablokowanych drukarek %1 (%2); przeniesiono ją do %3. Wyłącz i włącz każdą drukarkę, która może nadal przetrzymywać niewydrukowaną stronę</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Nie udało się odczytać listy zablokowanych drukarek %1 (%2) ani odłożyć jej na bok: pozostaje bez zmian i do następnego uruchomienia nie zostanie w niej zapisana żadna zablokowana drukarka. Wyłącz i włącz każdą drukarkę, która może nadal przetrzymywać niewydrukowaną stronę</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Nie udało się zapisać listy zablokowanych drukarek w %1 (%2). Drukarki pozostają zablokowane, dopóki stacja działa, a lista jest zapisywana ponownie, aż zapis się powiedzie</translation>
        </message>
    </context>
</TS>
