<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Arhiva nu a putut fi dezarhivată</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Un nume de fișier conține un caracter de linie nouă</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Arhiva conține %1 de intrări, mai multe decât cele %2 permise</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Intrările arhivei nu pot fi citite</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Arhiva conține o legătură simbolică: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Dimensiunea conținutului arhivei nu poate fi citită</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Arhiva dezarhivată ocupă %1 de octeți, mai mult decât cei %2 permiși</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Arhiva a fost refuzată în timpul dezarhivării: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Arhiva a fost refuzată: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Arhiva conține o intrare în afara dosarului său: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Fișierul nu este o arhivă ZIP lizibilă</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Programul zip a eșuat</translation>
        </message>
    </context>
</TS>
