<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Eine andere Station (Prozess %1) läuft bereits auf dem Ordner %2; diese startet nicht, damit kein Foto doppelt gedruckt wird</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Die Datei %1 kann nicht aus dem überwachten Ordner %2 gelöscht werden (schreibgeschützt?); sie wurde für den Druck vorbereitet und wird nicht erneut gedruckt, solange sie unverändert bleibt</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Die Datei %1 hat sich während der Druckvorbereitung geändert; die gelesene Fassung wird gedruckt und die neue erneut vorbereitet</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Die Datei %1 konnte nicht für den Druck vorbereitet werden: %2; es wird erneut versucht</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Die Datei %1 konnte nicht gedruckt werden: %2; sie bleibt in ihrem Ordner</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Der Ordner %1 fehlt und konnte nicht neu angelegt werden; bis er vorhanden ist, wird kein Foto übernommen</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Der Ordner %1 fehlte und wurde neu angelegt</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Die Druckdatei %1 in der Warteschlange ist beschädigt oder unvollständig und wurde nach %2 verschoben; sie wird nicht gedruckt</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Die Druckdatei %1 in der Warteschlange ist beschädigt oder unvollständig; sie wird nicht gedruckt</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Der überwachte Ordner %1 fehlt und konnte nicht neu angelegt werden</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Der überwachte Ordner %1 fehlte und wurde neu angelegt</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>die Druckvorbereitung ist fehlgeschlagen</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>es handelt sich nicht um ein Bild</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>das Bildformat wird nicht unterstützt</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>die Druckdatei konnte nicht geschrieben werden (ist der Datenträger voll?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>die Datei ist leer</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>das Bild ist beschädigt</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>das Bild ist nach %1 Sekunden noch unvollständig</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>das Bild ist zu groß, um in %1 MB decodiert zu werden</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Die Datei %1 kann nicht aus dem überwachten Ordner %2 gelöscht werden (schreibgeschützt?); sie wurde für den Druck vorbereitet. Die Liste der nicht erneut zu druckenden Fotos, %3, konnte nicht geschrieben werden (%4); dies wird versucht, solange die Station läuft. Hält die Station an, bevor sie geschrieben ist, entfernen Sie die Datei vorher aus dem überwachten Ordner, sonst wird sie erneut gedruckt</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Die Liste der in ihren überwachten Ordnern behaltenen Fotos, %1, konnte jetzt geschrieben werden: sie werden nicht erneut gedruckt, solange sie unverändert sind</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Die gedruckte Datei %1 bleibt in %2, weil %3; sie ist als gedruckt markiert und wird nicht erneut gedruckt</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Die gedruckte Datei %1 wurde nach %2 verschoben, weil %3; sie wird nicht erneut gedruckt</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>sie nicht archiviert werden konnte</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>sie nicht gelöscht werden konnte</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Die gedruckte Datei %1 in %2 konnte jetzt markiert werden: sie wird beim nächsten Start archiviert</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Die gedruckte Datei %1 wurde nach %2 verschoben, weil sie nicht archiviert werden konnte; sie wird nicht erneut gedruckt. Ihre Markierung zur Archivierung beim nächsten Start konnte nicht geschrieben werden (%3); dies wird versucht, solange die Station läuft. Hält die Station vorher an, archivieren Sie die Datei von dort von Hand</translation>
        </message>
    </context>
</TS>
