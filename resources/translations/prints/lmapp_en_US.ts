<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>For duplex formats you have to provide an even number of images</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Images sent to print queue</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>No format selected</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>No photos selected</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>No printers found for selected format</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Please wait until all the images are completely loaded</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Please wait until the images are sent to the print queue</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Print can’t be fulfilled because of less media panel</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Processing images... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Selected images: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Prints</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Import or drop photos, choose a print size and press Print</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Image Files</translation>
        </message>
    </context>
</TS>
