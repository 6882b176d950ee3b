<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>La cartella %1 appartiene a un altro utente</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Impossibile rendere privata la cartella %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Impossibile creare la cartella %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Impossibile aprire la cartella %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>La cartella %1 è un collegamento; gli aggiornamenti si conservano solo in una cartella propria della stazione</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Il pacchetto conservato %1 è stato modificato dopo la verifica</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>La cartella della stazione non è nota</translation>
        </message>
    </context>
</TS>
