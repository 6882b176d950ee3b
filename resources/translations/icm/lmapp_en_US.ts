<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Add Profile...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Current Profile</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Printer</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>The file %1 is not a color profile whose information can be read. It was not added.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>The settings could not be saved</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>ICC Profiles</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Color profile files</translation>
        </message>
    </context>
</TS>
