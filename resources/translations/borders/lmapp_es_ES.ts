<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>¿Seguro que quiere eliminar este marco?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>¿Seguro que quiere eliminar este patrón?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Seleccionar tamaño de impresión</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>No se han podido guardar los marcos</translation>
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
            <translation>Activado</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Eliminar</translation>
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
            <translation>%1 cuadrado</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 vertical</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Ya existe un marco o un patrón con este nombre para este formato</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Ya existe un marco con este nombre para este formato</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Nombre del marco</translation>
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
            <translation>Archivos JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Archivos PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Patrón de mate parcial</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Nombre del patrón</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Marco estándar</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>El marco no tiene ninguna zona transparente</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>No se han podido guardar los marcos</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>La imagen debe ser horizontal</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>La imagen debe ser vertical</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>La imagen debe tener la misma relación de aspecto que el formato seleccionado</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>No se han podido copiar las imágenes en la carpeta del marco</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>El nombre no puede ser "." ni ".." ni contener "/" o "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Debe indicar un nombre para el marco</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Debe proporcionar un marco vertical</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Debe proporcionar un marco horizontal</translation>
        </message>
    </context>
</TS>
