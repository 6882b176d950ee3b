<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Il file %1 in %2 non è stato spostato in %3, la cartella del suo formato di stampa dopo il cambio dell'unità di misura, perché lì c'è già un file con quel nome; spostalo lì con un altro nome per stamparlo</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Non è stato possibile spostare il file %1 da %2 a %3, la cartella del suo formato di stampa dopo il cambio dell'unità di misura; spostalo lì per stamparlo</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>L'unità di misura è cambiata: %n file in %1 è stato spostato in %2, ora la cartella del suo formato di stampa</numerusform>
                <numerusform>L'unità di misura è cambiata: %n file in %1 sono stati spostati in %2, ora la cartella del loro formato di stampa</numerusform>
            </translation>
        </message>
    </context>
</TS>
