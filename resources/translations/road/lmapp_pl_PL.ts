<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Plik wydruku %1 na razie nie jest drukowany: nie udało się zapisać jego rekordu (%2). Czeka i zostanie wydrukowany, gdy rekord będzie można zapisać</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Strona pliku do druku %1 została wydrukowana, ale nie udało się zapisać jej licznika (%2). Ten wydruk nie jest powtarzany; pozostałe wydruki pliku czekają, aż licznik będzie można zapisać</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Plik wydruku %1 pozostawiony w kolejce przez wcześniejsze uruchomienie nie jest drukowany: mógł powstać z dowolnego ze zdjęć %2, które są drukowane z obserwowanego folderu. Pozostaje w %3</translation>
        </message>
    </context>
</TS>
