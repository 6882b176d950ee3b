<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Plik wydruku %1 był w drodze do drukarki %2 i mógł zostać wydrukowany: drukarka nie potrafiła tego określić. Ten wydruk nie zostanie powtórzony. Plik jest przechowywany w %3: wydrukuj go stamtąd ponownie, jeśli strony brakuje</translation>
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
