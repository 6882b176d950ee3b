<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%1 von %2 Bildern konnten nicht für den Druck vorbereitet werden; die übrigen wurden an die Druckwarteschlange gesendet</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Für Duplex-Formate ist eine gerade Anzahl von Bildern nötig</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Bilder an die Druckwarteschlange gesendet</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Kein Format gewählt</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Keine Fotos ausgewählt</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Kein Drucker für das gewählte Format gefunden</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Bitte warten Sie, bis alle Bilder vollständig geladen sind</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Bitte warten Sie, bis die Bilder an die Druckwarteschlange gesendet sind</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Druck nicht möglich: zu wenig Medien</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Bilder werden verarbeitet... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Ausgewählte Bilder: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Drucke</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Fotos importieren oder hierher ziehen, ein Druckformat wählen und Drucken drücken</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Bilddateien</translation>
        </message>
    </context>
</TS>
