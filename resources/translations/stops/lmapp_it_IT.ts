<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Il file di stampa %1 lasciato in coda da un'esecuzione precedente è stato rimosso: la sua foto %2 è ancora nella cartella monitorata e viene stampata da lì</translation>
        </message>
    </context>
</TS>
