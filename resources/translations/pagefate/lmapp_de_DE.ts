<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Die Druckdatei %1 war auf dem Weg zum Drucker %2 und wurde vielleicht gedruckt: Der Drucker konnte es nicht sagen. Dieser Druck wird nicht wiederholt. Die Datei liegt in %3: Drucken Sie sie von dort erneut, falls die Seite fehlt</translation>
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
