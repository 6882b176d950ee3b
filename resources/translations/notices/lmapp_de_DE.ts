<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Druck aus der Warteschlange entfernt: Die Bilddatei %1 ist nicht mehr vorhanden (Drucker %2, Format %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Druck wartet: Die Musterdatei von %1 fehlt (Drucker %2, Format %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Druck wartet: Drucker %1 ist nicht angeschlossen (Format %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Druck wartet: Drucker %1 bietet das Format %2 mit seinem Medium nicht an</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Druck wartet: Drucker %1 bietet die Oberfläche %2 nicht an (Format %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Druck wartet: Drucker %1 kann das Format %2 nicht auf seinem Medium drucken</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Der Druck konnte nicht an Drucker %1 gesendet werden (Format %2); er wird erneut versucht</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Die Druckdatei %1 konnte für den Drucker %2 nicht zusammengestellt werden und wurde aus der Druckwarteschlange genommen; sie bleibt in der Ordnerwarteschlange</translation>
        </message>
    </context>
</TS>
