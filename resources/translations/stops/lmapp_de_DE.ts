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
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war beim Anhalten der Station auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: dieser Druck wird nicht wiederholt, ihre %3 weiteren Drucke schon. Die Datei wird in %4 aufbewahrt: drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war beim Anhalten der Station auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: sie wird nicht erneut gedruckt. Sie wird in %3 aufbewahrt: drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Die Duplex-Druckdatei %1, die ein früherer Lauf in der Warteschlange gelassen hat, wird nicht gedruckt: die Druckdatei ihrer anderen Seite fehlt. Sie wird in %2 aufbewahrt: drucken Sie sie von Hand mit ihrer anderen Seite</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Die Duplex-Druckdatei %1, die ein früherer Lauf in der Warteschlange gelassen hat, hat %2 offene Drucke mehr als ihre andere Seite %3; diese werden nicht allein gedruckt. Sie wird in %4 aufbewahrt: drucken Sie sie von Hand mit ihrer anderen Seite</translation>
        </message>
    </context>
</TS>
