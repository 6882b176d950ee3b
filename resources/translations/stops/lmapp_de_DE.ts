<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Die Druckdatei %1, die ein früherer Lauf in der Warteschlange hinterlassen hat, wurde entfernt: ihr Foto %2 liegt noch im überwachten Ordner und wird von dort gedruckt</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Die Duplex-Druckdatei %1, die ein früherer Lauf in der Warteschlange gelassen hat, wird nicht gedruckt: die Druckdatei ihrer anderen Seite fehlt. Sie wird in %2 aufbewahrt: drucken Sie sie von Hand mit ihrer anderen Seite</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Die Duplex-Druckdatei %1, die ein früherer Lauf in der Warteschlange gelassen hat, hat %2 offene Drucke mehr als ihre andere Seite %3; diese werden nicht allein gedruckt. Sie wird in %4 aufbewahrt: drucken Sie sie von Hand mit ihrer anderen Seite</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Die gedruckte Datei %1 in %2 konnte vor dem Anhalten nicht zur Archivierung markiert werden: archivieren Sie sie von dort von Hand</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Die Liste der in ihren überwachten Ordnern behaltenen Fotos, %1, konnte vor dem Anhalten nicht geschrieben werden (%2). Die gedruckte Datei %3 wurde jetzt aus dem überwachten Ordner %4 gelöscht, damit sie nicht erneut gedruckt wird</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Die Liste der in ihren überwachten Ordnern behaltenen Fotos, %1, konnte vor dem Anhalten nicht geschrieben werden (%2). Die gedruckte Datei %3 liegt noch im überwachten Ordner %4: entfernen Sie sie vor dem nächsten Start von dort, sonst wird sie erneut gedruckt</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war beim Anhalten der Station auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: dieser Druck wird nicht wiederholt, ihre %3 weiteren Drucke schon. Die Datei wird in %4 aufbewahrt: drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war beim Anhalten der Station auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: sie wird nicht erneut gedruckt. Sie wird in %3 aufbewahrt: drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
        </message>
    </context>
</TS>
