<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>No se han podido preparar para imprimir %1 de %2 imágenes; las demás se han enviado a la cola de impresión</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Para los formatos a doble cara debe proporcionar un número par de imágenes</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Imágenes enviadas a la cola de impresión</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Ningún formato seleccionado</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Ninguna foto seleccionada</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>No se ha encontrado ninguna impresora para el formato seleccionado</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Espere a que todas las imágenes se hayan cargado por completo</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Espere a que las imágenes se envíen a la cola de impresión</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>No se puede imprimir: papel insuficiente</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Procesando imágenes... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Imágenes seleccionadas: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Copias</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importe o arrastre fotos, elija un tamaño de impresión y pulse Imprimir</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Archivos de imagen</translation>
        </message>
    </context>
</TS>
