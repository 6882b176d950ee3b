<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Arkistoa ei voitu purkaa</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Tiedostonimessä on rivinvaihto</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Arkistossa on %1 kohdetta, enemmän kuin sallitut %2</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Arkiston kohteita ei voi lukea</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Arkistossa on symbolinen linkki: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Arkiston sisällön kokoa ei voi lukea</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Arkisto on purettuna %1 tavua, enemmän kuin sallitut %2</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Arkisto hylättiin purettaessa: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Arkisto hylättiin: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Arkistossa on kohde kansionsa ulkopuolella: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Tiedosto ei ole luettava ZIP-arkisto</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Zip-ohjelma epäonnistui</translation>
        </message>
    </context>
</TS>
