<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>LMApplication</name>
    <message>
        <source>Print can’t be fulfilled because of less media panel (Format: %1)</source>
        <translation>Tlač nie je možné dokončiť: nedostatok média (Formát: %1)</translation>
    </message>
    <message>
        <source>The file %1 could not be prepared for printing; it stays in its folder</source>
        <translation>Súbor %1 nie je možné pripraviť na tlač; zostáva vo svojom priečinku</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No printer connected</source>
        <translation>Nie je pripojená žiadna tlačiareň</translation>
    </message>
</context>
</TS>
