<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Are you sure you want to remove this border?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Are you sure you want to remove this pattern?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Select Print Size</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>The borders could not be saved</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Enabled</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Remove</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 Horizontal</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 Square</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 Vertical</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>A border or a pattern with this name already exists for this format</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>A border with this name already exists for this format</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Border Name</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>JPG files (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>PNG files (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Partial Matte Pattern</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Pattern Name</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Standard Border</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>The border has no transparent area</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>The borders could not be saved</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>The image must be horizontal</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>The image must be vertical</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>The image must have the same aspect ratio of the selected format</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>The images could not be copied into the border's folder</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>The name must not be "." or ".." and must not contain "/" or "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>You must provide a name for the border</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>You must provide a vertical border</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>You must provide an horizontal border</translation>
        </message>
    </context>
</TS>
