<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>O ficheiro de definições do arquivo é demasiado grande: descomprimido excede %1 KiB; um ficheiro de definições tem poucos KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>O ficheiro de molduras "%1" do arquivo é demasiado grande: excede %2 KiB; um ficheiro de molduras tem poucos KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Não foi possível colocar as molduras no lugar: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Não foi possível colocar as definições no lugar: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Não foi possível extrair o arquivo</translation>
        </message>
    </context>
</TS>
