<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: Der Drucker konnte es nicht sagen. Dieser Druck wird nicht wiederholt. Die Datei liegt in %3: Drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: %3. Dieser Druck wird nicht wiederholt. Die Datei liegt in %4: Drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Die Druckdatei %1 war auf dem Weg zum Drucker %2, der nicht angeschlossen ist: Die Seite wartet auf diesen Drucker, und sein Zähler entscheidet, ob sie gedruckt wurde, sobald er wieder da ist. Bleibt der Drucker %3 Stunden fort, wird die Datei in %4 aufbewahrt und gilt als gedruckt</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>sein Druckbefehl erreichte den Drucker nach %1 Versuchen nicht, und der Drucker hält die Seite vielleicht noch. Schalten Sie den Drucker %2 aus und wieder ein: Solange er sie noch halten kann, bekommt er keine neue Seite</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>der Drucker wurde innerhalb von %1 Stunden nicht wieder angeschlossen</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>der Zähler des Druckers konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>der Zähler des Druckers wuchs um einen anderen Betrag, als diese Seite zählt (ein eigener Druck des Druckers oder ein gezählter Papierstau)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>der Zähler des Druckers ging zurück</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Aus- und wieder einschalten: Er hält vielleicht noch eine Seite, die nicht gedruckt wurde, und bekommt bis dahin keine neue Seite</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Die Druckdatei %1 wartet: Ihr Eintrag konnte nicht geschrieben werden (%2). Sie wird gedruckt, sobald der Eintrag geschrieben werden kann</translation>
        </message>
    </context>
</TS>
