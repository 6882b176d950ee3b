<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brillo</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contraste</translation>
        </message>
        <message>
            <source>Gamma</source>
            <translation>Gamma</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Verde</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturación</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Ajustes guardados</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Nitidez</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Se han cambiado algunos ajustes de color</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Sincronizar canales</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>No se han podido guardar los ajustes</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Actualizando la vista previa...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Usar corrección automática del color</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Usar ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>¿Desea conservarlos?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Colores</translation>
        </message>
    </context>
</TS>
