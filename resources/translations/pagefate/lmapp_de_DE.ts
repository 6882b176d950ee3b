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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>der Drucker wurde innerhalb von %1 Stunden nicht wieder angeschlossen. Kommt der Drucker %2 zurück, schalten Sie ihn aus und wieder ein: Bis dahin bekommt er keine neue Seite</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>es ist nicht bekannt, wo der Zähler des Druckers vor der Seite stand (der Drucker arbeitete oder war noch nicht leer gelesen worden, als die Seite zu ihm ging; oder die Station hielt an, während zwei Seiten auf dem Weg zu ihm waren)</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Die Druckdatei %1 war auf dem Weg zum Drucker %2, der nicht angeschlossen ist: Ihre Seite wartet ohne Druckbefehl in diesem Drucker und wird fertig gedruckt, sobald der Drucker wieder da ist. Bleibt der Drucker %3 Stunden fort, wird die Datei neu gedruckt</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Wieder anschließen: Eine Seite auf dem Weg zu ihm wartet auf ihn</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Drucker %1 hält die Seite, für die er gesperrt war, nicht mehr und nimmt wieder Seiten an. Sein Zähler hat sich während der Sperre bewegt: Er hat vielleicht diese Seite oder eigene Drucke gedruckt</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Drucker %1 hält eine Seite, die nie ihren Druckbefehl bekam (die Station hat vielleicht beim Senden angehalten). Schalten Sie den Drucker %1 aus und wieder ein: Bis dahin bekommt er keine neue Seite</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Die Druckdatei %1 hat %2 Stunden ohne Druckbefehl auf den Drucker %3 gewartet und wird neu gedruckt. Kommt der Drucker %3 zurück, schalten Sie ihn aus und wieder ein: Bis dahin bekommt er keine neue Seite</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Die Druckdatei %1 war auf dem Weg zum Drucker %2, der nicht angeschlossen ist: Der Drucker hielt ihre Seite, ohne sie zu drucken, und die Seite wird fertig gedruckt, sobald der Drucker wieder da ist. Bleibt der Drucker %3 Stunden fort, wird die Datei neu gedruckt</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Die Druckdatei %1 wurde nicht gedruckt: Drucker %3 hielt ihre Seite, ohne sie zu drucken, und war dann %2 Stunden fort oder nicht lesbar. Sie wird neu gedruckt. Schalten Sie den Drucker %3 aus und wieder ein, sobald er wieder da ist: Bis dahin bekommt er keine neue Seite</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Die Druckdatei %1 wurde nicht gedruckt: Drucker %2 hält ihre Seite nicht mehr, und sein Zähler hat sich nicht bewegt. Sie wird genau einmal neu gedruckt</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Die Druckdatei %1 wurde nicht gedruckt: Drucker %2 hielt ihre Seite, ohne sie zu drucken, und hält sie nicht mehr (seinen Zähler haben inzwischen eigene Drucke bewegt). Sie wird genau einmal neu gedruckt</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Drucker %1 ist wieder da, und sein Zähler zeigt, dass die Druckdatei %2 gedruckt wurde: Sie wird nicht noch einmal gedruckt</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Druck wartet: Drucker %1 hält vielleicht noch eine nicht gedruckte Seite und nimmt keine Seite an, bis er aus- und wieder eingeschaltet wird (Format %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Eine Seite der Druckdatei %1 wurde vielleicht gedruckt, und ihre Zählung konnte nicht geschrieben werden (%2). Dieser Druck wird nicht wiederholt; die übrigen Drucke der Datei warten, bis die Zählung geschrieben werden kann</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Drucker %1 ist wieder da und zeigt, dass die Druckdatei %2 nicht gedruckt wurde: Er hält keine Seite, und sein Zähler steht, wo er vor dieser Seite stand. Die Datei wurde als gedruckt gezählt, während der Drucker fort war: Drucken Sie sie erneut aus ihrer Kopie in %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Der Druckbefehl für die Datei %1 erreichte den Drucker %2 nach %n Versuch nicht, und der Drucker hält die Seite noch. Schalten Sie den Drucker %2 aus und wieder ein: Dann wird die Datei einmal gedruckt; bis dahin bekommt der Drucker keine neue Seite</numerusform>
                <numerusform>Der Druckbefehl für die Datei %1 erreichte den Drucker %2 nach %n Versuchen nicht, und der Drucker hält die Seite noch. Schalten Sie den Drucker %2 aus und wieder ein: Dann wird die Datei einmal gedruckt; bis dahin bekommt der Drucker keine neue Seite</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Der Druckbefehl für die Datei %1 erreichte den Drucker %2 nach höchstens %n Versuch nicht, und der Drucker hält die Seite noch. Schalten Sie den Drucker %2 aus und wieder ein: Dann wird die Datei einmal gedruckt; bis dahin bekommt der Drucker keine neue Seite</numerusform>
                <numerusform>Der Druckbefehl für die Datei %1 erreichte den Drucker %2 nach höchstens %n Versuchen nicht, und der Drucker hält die Seite noch. Schalten Sie den Drucker %2 aus und wieder ein: Dann wird die Datei einmal gedruckt; bis dahin bekommt der Drucker keine neue Seite</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>ihr Druckbefehl erreichte den Drucker nach %n Versuch nicht, und der Drucker zeigt nicht, ob er die Seite noch hält. Schalten Sie den Drucker %2 aus und wieder ein, damit er sie nicht mehr hält</numerusform>
                <numerusform>ihr Druckbefehl erreichte den Drucker nach %n Versuchen nicht, und der Drucker zeigt nicht, ob er die Seite noch hält. Schalten Sie den Drucker %2 aus und wieder ein, damit er sie nicht mehr hält</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>ihr Druckbefehl erreichte den Drucker nach höchstens %n Versuch nicht, und der Drucker zeigt nicht, ob er die Seite noch hält. Schalten Sie den Drucker %2 aus und wieder ein, damit er sie nicht mehr hält</numerusform>
                <numerusform>ihr Druckbefehl erreichte den Drucker nach höchstens %n Versuchen nicht, und der Drucker zeigt nicht, ob er die Seite noch hält. Schalten Sie den Drucker %2 aus und wieder ein, damit er sie nicht mehr hält</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Die Liste der gesperrten Drucker konnte nicht nach %1 geschrieben werden (%2). Die Drucker bleiben gesperrt, solange die Station läuft, und die Liste wird erneut geschrieben, bis es gelingt</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Die Liste der gesperrten Drucker %1 konnte nicht gelesen werden (%2) und auch nicht beiseitegelegt werden: Sie bleibt, wie sie ist, und bis zum nächsten Start wird kein gesperrter Drucker in sie geschrieben. Schalten Sie jeden Drucker aus und wieder ein, der noch eine nicht gedruckte Seite halten kann</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Die Liste der gesperrten Drucker %1 konnte nicht gelesen werden (%2) und wurde nach %3 verschoben. Schalten Sie jeden Drucker aus und wieder ein, der noch eine nicht gedruckte Seite halten kann</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>der Zähler des Druckers hat sich bewegt, während er die Seite ungedruckt hielt: ein eigener Druck des Druckers oder die Seite selbst, verspätet gedruckt</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>der Zähler des Druckers ist gestiegen, nachdem der Drucker ohne Seite und mit dem Zählerstand von vor der Seite gelesen worden war: ein eigener Druck des Druckers, oder diese Lesung war falsch</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Die Druckdatei %1 wartet: Ihr Eintrag konnte nicht geschrieben werden (%2). Sie wird gedruckt, sobald der Eintrag geschrieben werden kann</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>ihr Druckbefehl erreichte den Drucker nach %1 Versuchen nicht, und der Drucker zeigt nicht, ob er die Seite noch hält. Schalten Sie den Drucker %2 aus und wieder ein, damit er sie nicht mehr hält</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Drucker %1 ist zurück und zeigt, dass die Druckdatei %2 nicht gedruckt wurde: Er hält keine Seite, und sein Zähler steht, wo er vor dieser Seite stand. Die Datei wurde als gedruckt gezählt, während der Drucker fort war: Drucken Sie sie aus ihrer aufbewahrten Kopie erneut</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Der Druckbefehl für die Datei %1 erreichte den Drucker %2 nach %3 Versuchen nicht, und der Drucker hält die Seite noch. Schalten Sie den Drucker %2 aus und wieder ein: Dann wird die Datei einmal gedruckt; bis dahin bekommt der Drucker keine neue Seite</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Die Druckdatei %1 wartet: Ihr Eintrag konnte nicht geschrieben werden (%2). Sie wird gedruckt, sobald der Eintrag geschrieben werden kann</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>der Zähler des Druckers hat sich bewegt, während er die Seite ungedruckt hielt: ein eigener Druck des Druckers oder die Seite selbst, verspätet gedruckt</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Die Liste der gesperrten Drucker %1 konnte nicht gelesen werden (%2) und wurde nach %3 verschoben. Schalten Sie jeden Drucker aus und wieder ein, der noch eine nicht gedruckte Seite halten kann</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Die Liste der gesperrten Drucker %1 konnte nicht gelesen werden (%2) und auch nicht beiseitegelegt werden: Sie bleibt, wie sie ist, und bis zum nächsten Start wird kein gesperrter Drucker in sie geschrieben. Schalten Sie jeden Drucker aus und wieder ein, der noch eine nicht gedruckte Seite halten kann</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Die Liste der gesperrten Drucker konnte nicht nach %1 geschrieben werden (%2). Die Drucker bleiben gesperrt, solange die Station läuft, und die Liste wird erneut geschrieben, bis es gelingt</translation>
        </message>
    </context>
</TS>
