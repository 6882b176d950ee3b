<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Die Datei %1 wurde für den Druck vorbereitet, konnte aber weder aus dem überwachten Ordner %2 gelöscht noch zurückgelegt werden: Sie liegt dort als versteckte Datei %3, bis sie gelöscht werden kann, spätestens beim nächsten Start. Sie wird nicht noch einmal gedruckt</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Die versteckte Datei %1 im überwachten Ordner %2 ist ein Foto, das ein früherer Lauf gerade freigab, und von ihm ist keine Druckdatei übrig; es konnte nicht zurückgelegt werden: Benennen Sie es um, um es zu drucken</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Die versteckte Datei %1 im überwachten Ordner %2 ist ein Foto, das ein früherer Lauf gerade freigab, und von ihm ist keine Druckdatei übrig; es wurde als %3 zurückgelegt und wird gedruckt</translation>
        </message>
    </context>
</TS>
