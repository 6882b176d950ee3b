<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Die Datei %1 in %2 wurde nicht nach %3 verschoben (seit dem Wechsel der Maßeinheit der Ordner ihres Druckformats), weil dort eine Datei dieses Namens liegt; verschieben Sie sie unter einem anderen Namen dorthin, um sie zu drucken</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Die Datei %1 in %2 konnte nicht nach %3 verschoben werden (seit dem Wechsel der Maßeinheit der Ordner ihres Druckformats); verschieben Sie sie dorthin, um sie zu drucken</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Die Maßeinheit wurde geändert: %n Datei in %1 wurde nach %2 verschoben, in den Ordner, der jetzt zu ihrem Druckformat gehört</numerusform>
                <numerusform>Die Maßeinheit wurde geändert: %n Dateien in %1 wurden nach %2 verschoben, in den Ordner, der jetzt zu ihrem Druckformat gehört</numerusform>
            </translation>
        </message>
    </context>
</TS>
