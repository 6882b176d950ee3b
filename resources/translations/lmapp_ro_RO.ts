<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>LMApplication</name>
    <message>
        <source>Print can’t be fulfilled because of less media panel (Format: %1)</source>
        <translation>Imprimarea nu poate fi realizată: suport insuficient (Format: %1)</translation>
    </message>
    <message>
        <source>The file %1 could not be prepared for printing; it stays in its folder</source>
        <translation>Fișierul %1 nu poate fi pregătit pentru imprimare; rămâne în dosarul său</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No printer connected</source>
        <translation>Nicio imprimantă conectată</translation>
    </message>
</context>
</TS>
