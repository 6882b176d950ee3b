<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%1 din %2 imagini nu au putut fi pregătite pentru imprimare; celelalte au fost trimise în coada de imprimare</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Pentru formatele față-verso trebuie să furnizați un număr par de imagini</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Imagini trimise în coada de imprimare</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Niciun format selectat</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Nicio fotografie selectată</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Nu s-a găsit nicio imprimantă pentru formatul selectat</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Așteptați până când toate imaginile sunt încărcate complet</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Așteptați până când imaginile sunt trimise în coada de imprimare</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Imprimarea nu poate fi realizată: suport insuficient</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Se procesează imaginile... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Imagini selectate: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Imprimări</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importați sau trageți fotografii, alegeți o dimensiune de imprimare și apăsați Imprimă</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Fișiere imagine</translation>
        </message>
    </context>
</TS>
