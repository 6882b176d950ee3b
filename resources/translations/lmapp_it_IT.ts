<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>LMApplication</name>
    <message>
        <source>Print can’t be fulfilled because of less media panel (Format: %1)</source>
        <translation>Impossibile completare la stampa: carta insufficiente (Formato: %1)</translation>
    </message>
    <message>
        <source>The file %1 could not be prepared for printing; it stays in its folder</source>
        <translation>Il file %1 non può essere preparato per la stampa; resta nella sua cartella</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No printer connected</source>
        <translation>Nessuna stampante collegata</translation>
    </message>
</context>
</TS>
