<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%2 kuvasta %1 ei voitu valmistella tulostettavaksi; muut lähetettiin tulostusjonoon</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Kaksipuolisiin kokoihin tarvitaan parillinen määrä kuvia</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Kuvat lähetetty tulostusjonoon</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Kokoa ei ole valittu</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Valokuvia ei ole valittu</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Valitulle koolle ei löytynyt tulostimia</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Odota, kunnes kaikki kuvat on ladattu kokonaan</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Odota, kunnes kuvat on lähetetty tulostusjonoon</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Tulostusta ei voi tehdä: materiaali ei riitä</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Käsitellään kuvia... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Valitut kuvat: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Tulosteet</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Tuo tai pudota valokuvia, valitse tulostuskoko ja paina Tulosta</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Kuvatiedostot</translation>
        </message>
    </context>
</TS>
