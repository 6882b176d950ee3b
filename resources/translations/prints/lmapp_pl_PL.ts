<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>Nie udało się przygotować do druku %1 z %2 obrazów; pozostałe wysłano do kolejki drukowania</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Dla formatów dwustronnych musisz dostarczyć parzystą liczbę obrazów</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Obrazy wysłane do kolejki drukowania</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Nie wybrano formatu</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Nie wybrano zdjęć</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Nie znaleziono drukarek dla wybranego formatu</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Poczekaj, aż wszystkie obrazy zostaną w pełni wczytane</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Poczekaj, aż obrazy zostaną wysłane do kolejki drukowania</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Nie można wydrukować: za mało materiału</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Przetwarzanie obrazów... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Wybrane obrazy: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Wydruki</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Zaimportuj lub upuść zdjęcia, wybierz rozmiar wydruku i naciśnij Drukuj</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Pliki obrazów</translation>
        </message>
    </context>
</TS>
