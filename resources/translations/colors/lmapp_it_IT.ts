<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Blu</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminosità</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrasto</translation>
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
            <translation>Rosso</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturazione</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Impostazioni salvate</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Nitidezza</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Alcune impostazioni del colore sono state modificate</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Sincronizza canali</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Impossibile salvare le impostazioni</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Aggiornamento dell'anteprima...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Usa la correzione automatica del colore</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Usa ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Vuoi mantenerle?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Colori</translation>
        </message>
    </context>
</TS>
