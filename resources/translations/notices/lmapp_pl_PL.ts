<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Wydruk usunięty z kolejki: plik obrazu %1 już nie istnieje (drukarka %2, format %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Wydruk czeka: brak pliku wzoru dla %1 (drukarka %2, format %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Wydruk czeka: drukarka %1 nie jest podłączona (format %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Wydruk czeka: drukarka %1 nie oferuje formatu %2 przy swoim nośniku</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Wydruk czeka: drukarka %1 nie oferuje wykończenia %2 (format %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Wydruk czeka: drukarka %1 nie może wydrukować formatu %2 na swoim nośniku</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Nie udało się wysłać wydruku do drukarki %1 (format %2); nastąpi ponowna próba</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Nie udało się złożyć pliku wydruku %1 dla drukarki %2, więc usunięto go z kolejki drukowania; pozostaje w kolejce folderu</translation>
        </message>
    </context>
</TS>
