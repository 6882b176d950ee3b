<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Der Name des Fotos %1 in %2 ist kein gültiges UTF-8: Es wurde in %3 umbenannt, damit es gedruckt werden kann</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Das Foto %1 in %2 wird nicht gedruckt: Sein Name ist kein gültiges UTF-8 und es konnte nicht umbenannt werden (%3); benennen Sie es um, um es zu drucken</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>der Name ihrer Druckdatei ist für das Dateisystem zu lang (geben Sie ihr einen kürzeren Namen)</translation>
        </message>
    </context>
</TS>
