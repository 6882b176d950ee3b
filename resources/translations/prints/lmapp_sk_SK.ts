<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%1 z %2 obrázkov nie je možné pripraviť na tlač; ostatné boli odoslané do tlačového frontu</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Pre obojstranné formáty musíte dodať párny počet obrázkov</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Obrázky odoslané do tlačového frontu</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Nie je vybraný žiadny formát</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Nie sú vybrané žiadne fotografie</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Pre vybraný formát sa nenašla žiadna tlačiareň</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Počkajte, kým sa všetky obrázky úplne načítajú</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Počkajte, kým sa obrázky odošlú do tlačového frontu</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Tlač nie je možné dokončiť: nedostatok média</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Spracúvajú sa obrázky... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Vybrané obrázky: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Tlače</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importujte alebo pretiahnite fotografie, zvoľte veľkosť tlače a stlačte Tlačiť</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Obrázky</translation>
        </message>
    </context>
</TS>
