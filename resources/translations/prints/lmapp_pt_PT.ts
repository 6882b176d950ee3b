<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>Não foi possível preparar para impressão %1 de %2 imagens; as restantes foram enviadas para a fila de impressão</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Para formatos frente e verso tem de fornecer um número par de imagens</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Imagens enviadas para a fila de impressão</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Nenhum formato selecionado</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Nenhuma fotografia selecionada</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Nenhuma impressora encontrada para o formato selecionado</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Aguarde até todas as imagens estarem completamente carregadas</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Aguarde até as imagens serem enviadas para a fila de impressão</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Não é possível imprimir: papel insuficiente</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>A processar imagens... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Imagens selecionadas: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Cópias</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Importe ou arraste fotografias, escolha um tamanho de impressão e prima Imprimir</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Ficheiros de imagem</translation>
        </message>
    </context>
</TS>
