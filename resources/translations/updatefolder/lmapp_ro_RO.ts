<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Dosarul %1 aparține altui utilizator</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Dosarul %1 nu a putut fi făcut privat: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Dosarul %1 nu a putut fi creat: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Dosarul %1 nu a putut fi deschis: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Dosarul %1 este o legătură; actualizările sunt păstrate doar într-un dosar propriu al stației</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Pachetul păstrat %1 a fost modificat după verificare</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Dosarul stației nu este cunoscut</translation>
        </message>
    </context>
</TS>
