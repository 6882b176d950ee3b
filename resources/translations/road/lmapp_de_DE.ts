<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Die Druckdatei %1 wird vorerst nicht gedruckt: ihr Eintrag konnte nicht geschrieben werden (%2). Sie wartet und wird gedruckt, sobald der Eintrag geschrieben werden kann</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Eine Seite der Druckdatei %1 wurde gedruckt, aber ihre Zählung konnte nicht geschrieben werden (%2). Dieser Druck wird nicht wiederholt; die übrigen Drucke der Datei warten, bis die Zählung geschrieben werden kann</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Die Druckdatei %1, die ein früherer Lauf in der Warteschlange ließ, wird nicht gedruckt: Sie kann aus jedem der Fotos %2 entstanden sein, die aus dem überwachten Ordner gedruckt werden. Sie bleibt in %3</translation>
        </message>
    </context>
</TS>
