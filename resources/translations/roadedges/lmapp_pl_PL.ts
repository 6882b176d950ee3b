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
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 w %2 nie jest drukowany: to dowiązanie symboliczne, którego nazwa nie jest poprawnym UTF-8</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 w %2 nie zostanie wydrukowany: to dowiązanie symboliczne</translation>
        </message>
    </context>
</TS>
