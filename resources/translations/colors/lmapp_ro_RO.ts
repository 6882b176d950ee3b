<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Albastru</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Luminozitate</translation>
        </message>
        <message>
            <source>Contrast</source>
            <translation>Contrast</translation>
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
            <translation>Roșu</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturație</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Setări salvate</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Claritate</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Unele setări de culoare au fost modificate</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Sincronizează canalele</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Setările nu au putut fi salvate</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Se actualizează previzualizarea...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Folosește corecția automată a culorilor</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Folosește ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Doriți să le păstrați?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Culori</translation>
        </message>
    </context>
</TS>
