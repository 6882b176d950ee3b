<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>LMApplication</name>
    <message>
        <source>Print can’t be fulfilled because of less media panel (Format: %1)</source>
        <translation>Tulostusta ei voi tehdä: materiaali ei riitä (Koko: %1)</translation>
    </message>
    <message>
        <source>The file %1 could not be prepared for printing; it stays in its folder</source>
        <translation>Tiedostoa %1 ei voi valmistella tulostettavaksi; se jää kansioonsa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No printer connected</source>
        <translation>Tulostinta ei ole kytketty</translation>
    </message>
</context>
</TS>
