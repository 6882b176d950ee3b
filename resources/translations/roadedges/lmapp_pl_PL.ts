<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Wydrukowany plik %1 pozostaje w %2, ponieważ %3, i nie udało się oznaczyć go jako wydrukowanego (%4). Usuń go stamtąd: przy uruchomieniu zostałby wydrukowany ponownie</translation>
        </message>
    </context>
</TS>
