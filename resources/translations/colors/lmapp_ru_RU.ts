<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ColorSettingTab</name>
        <message>
            <source>Blue</source>
            <translation>Blue</translation>
        </message>
        <message>
            <source>Brightness</source>
            <translation>Brightness</translation>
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
            <translation>Green</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Red</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Settings saved</translation>
        </message>
        <message>
            <source>Sharpness</source>
            <translation>Sharpness</translation>
        </message>
        <message>
            <source>Some color settings have been changed</source>
            <translation>Some color settings have been changed</translation>
        </message>
        <message>
            <source>Sync Channels</source>
            <translation>Sync Channels</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>The settings could not be saved</translation>
        </message>
        <message>
            <source>Updating the preview...</source>
            <translation>Updating the preview...</translation>
        </message>
        <message>
            <source>Use Auto Color Correction</source>
            <translation>Use Auto Color Correction</translation>
        </message>
        <message>
            <source>Use ICM</source>
            <translation>Use ICM</translation>
        </message>
        <message>
            <source>Would you like to keep it?</source>
            <translation>Would you like to keep it?</translation>
        </message>
        <message>
            <source>colors_tab_name</source>
            <translation>Colors</translation>
        </message>
    </context>
</TS>
