<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Tem a certeza de que pretende remover esta moldura?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Tem a certeza de que pretende remover este padrão?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Selecionar tamanho de impressão</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Não foi possível guardar as molduras</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Ativado</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remover</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 horizontal</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 quadrado</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 vertical</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Já existe uma moldura ou um padrão com este nome para este formato</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Já existe uma moldura com este nome para este formato</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Voltar</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Nome da moldura</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Ficheiros JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Ficheiros PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Padrão de mate parcial</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Nome do padrão</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Moldura padrão</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>A moldura não tem nenhuma área transparente</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Não foi possível guardar as molduras</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>A imagem tem de ser horizontal</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>A imagem tem de ser vertical</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>A imagem tem de ter a mesma proporção do formato selecionado</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Não foi possível copiar as imagens para a pasta da moldura</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>O nome não pode ser "." nem ".." nem conter "/" ou "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Tem de indicar um nome para a moldura</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Tem de fornecer uma moldura vertical</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Tem de fornecer uma moldura horizontal</translation>
        </message>
    </context>
</TS>
