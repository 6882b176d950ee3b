<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Tisk odebrán z fronty: obrazový soubor %1 již neexistuje (tiskárna %2, formát %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Tisk čeká: chybí soubor vzoru pro %1 (tiskárna %2, formát %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Tisk čeká: tiskárna %1 není připojena (formát %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Tisk čeká: tiskárna %1 nenabízí formát %2 se svým médiem</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Tisk čeká: tiskárna %1 nenabízí povrchovou úpravu %2 (formát %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Tisk čeká: tiskárna %1 nemůže vytisknout formát %2 na své médium</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Tisk nebylo možné odeslat na tiskárnu %1 (formát %2); zkusí se znovu</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Tiskový soubor %1 nebylo možné sestavit pro tiskárnu %2 a byl vyřazen z tiskové fronty; zůstává ve frontě složky</translation>
        </message>
    </context>
</TS>
