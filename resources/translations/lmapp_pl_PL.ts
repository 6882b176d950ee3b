<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>LMApplication</name>
    <message>
        <source>Print can’t be fulfilled because of less media panel (Format: %1)</source>
        <translation>Nie można wydrukować: za mało materiału (Format: %1)</translation>
    </message>
    <message>
        <source>The file %1 could not be prepared for printing; it stays in its folder</source>
        <translation>Nie można przygotować pliku %1 do druku; pozostaje w swoim folderze</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>No printer connected</source>
        <translation>Brak podłączonej drukarki</translation>
    </message>
</context>
</TS>
