<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Il file di blocco %1 della stazione non può essere aperto né bloccato (%2); questa stazione non si avvia, affinché nessuna foto venga stampata due volte</translation>
        </message>
    </context>
</TS>
