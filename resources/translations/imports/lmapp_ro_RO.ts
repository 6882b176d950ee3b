<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>The settings file in the archive is far too large: it unpacks to more than %1 KiB; a settings file holds a few KiB</source>
            <translation>Fișierul de setări din arhivă este mult prea mare: dezarhivat depășește %1 KiB; un fișier de setări are doar câțiva KiB</translation>
        </message>
        <message>
            <source>The borders file "%1" in the archive is far too large: it holds more than %2 KiB; a borders file holds a few KiB</source>
            <translation>Fișierul de rame „%1” din arhivă este mult prea mare: depășește %2 KiB; un fișier de rame are doar câțiva KiB</translation>
        </message>
        <message>
            <source>The borders could not be put in place: %1</source>
            <translation>Chenarele nu au putut fi puse în loc: %1</translation>
        </message>
        <message>
            <source>The settings could not be put in place: %1</source>
            <translation>Setările nu au putut fi puse în loc: %1</translation>
        </message>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Arhiva nu a putut fi dezarhivată</translation>
        </message>
    </context>
</TS>
