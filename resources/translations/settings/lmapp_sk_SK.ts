<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>SettingsSettingTab</name>
        <message>
            <source>2 inches cut offset (px)</source>
            <translation>2 inches cut offset (px)</translation>
        </message>
        <message>
            <source>Additional Lumo path</source>
            <translation>Additional Lumo path</translation>
        </message>
        <message>
            <source>Archive images</source>
            <translation>Archive images</translation>
        </message>
        <message>
            <source>Cm</source>
            <translation>Cm</translation>
        </message>
        <message>
            <source>Decurl</source>
            <translation>Decurl</translation>
        </message>
        <message>
            <source>Do you want to restart the software?</source>
            <translation>Do you want to restart the software?</translation>
        </message>
        <message>
            <source>Fine matte</source>
            <translation>Fine matte</translation>
        </message>
        <message>
            <source>Glossy</source>
            <translation>Glossy</translation>
        </message>
        <message>
            <source>High density</source>
            <translation>High density</translation>
        </message>
        <message>
            <source>Inches</source>
            <translation>Inches</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Luster</source>
            <translation>Luster</translation>
        </message>
        <message>
            <source>Matte</source>
            <translation>Matte</translation>
        </message>
        <message>
            <source>Metrics</source>
            <translation>Metrics</translation>
        </message>
        <message>
            <source>Multicut timeout (sec.)</source>
            <translation>Multicut timeout (sec.)</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Overcoat type</source>
            <translation>Overcoat type</translation>
        </message>
        <message>
            <source>Paper finishing - Error</source>
            <translation>Paper finishing - Error</translation>
        </message>
        <message>
            <source>Paper finishing - Warning</source>
            <translation>Paper finishing - Warning</translation>
        </message>
        <message>
            <source>Partial matte overcoat type</source>
            <translation>Partial matte overcoat type</translation>
        </message>
        <message>
            <source>Prints</source>
            <translation>Prints</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Settings saved</source>
            <translation>Settings saved</translation>
        </message>
        <message>
            <source>Start minimized</source>
            <translation>Start minimized</translation>
        </message>
        <message>
            <source>The changes you have made require a software restart</source>
            <translation>The changes you have made require a software restart</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>The settings could not be saved</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>settings_tab_name</source>
            <translation>Settings</translation>
        </message>
    </context>
</TS>
