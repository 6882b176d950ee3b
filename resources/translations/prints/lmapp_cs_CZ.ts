<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%1 z %2 obrázků nelze připravit k tisku; ostatní byly odeslány do tiskové fronty</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Pro oboustranné formáty musíte dodat sudý počet obrázků</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Obrázky odeslány do tiskové fronty</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Není vybrán žádný formát</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Nejsou vybrány žádné fotografie</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Pro vybraný formát nebyla nalezena žádná tiskárna</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Počkejte, až se všechny obrázky zcela načtou</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Počkejte, až budou obrázky odeslány do tiskové fronty</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Tisk nelze dokončit: nedostatek média</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Zpracování obrázků... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Vybrané obrázky: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Tisky</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importujte nebo přetáhněte fotografie, zvolte velikost tisku a stiskněte Tisk</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Obrázky</translation>
        </message>
    </context>
</TS>
