<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>Impossibile preparare per la stampa %1 immagini su %2; le altre sono state inviate alla coda di stampa</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Per i formati fronte-retro devi fornire un numero pari di immagini</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Immagini inviate alla coda di stampa</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Nessun formato selezionato</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Nessuna foto selezionata</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Nessuna stampante trovata per il formato selezionato</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Attendi che tutte le immagini siano caricate completamente</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Attendi che le immagini siano inviate alla coda di stampa</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Impossibile completare la stampa: carta insufficiente</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Elaborazione delle immagini... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Immagini selezionate: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Stampe</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importa o trascina le foto, scegli un formato di stampa e premi Stampa</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>File immagine</translation>
        </message>
    </context>
</TS>
