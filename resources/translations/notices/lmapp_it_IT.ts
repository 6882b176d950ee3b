<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Stampa rimossa dalla coda: il file immagine %1 non esiste più (stampante %2, formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Stampa in attesa: manca il file del motivo di %1 (stampante %2, formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Stampa in attesa: la stampante %1 non è collegata (formato %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Stampa in attesa: la stampante %1 non offre il formato %2 con il supporto caricato</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Stampa in attesa: la stampante %1 non offre la finitura %2 (formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Stampa in attesa: la stampante %1 non può stampare il formato %2 sul supporto caricato</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Impossibile inviare la stampa alla stampante %1 (formato %2); verrà riprovato</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Non è stato possibile comporre il file di stampa %1 per la stampante %2, che è stato tolto dalla coda di stampa; resta nella coda della cartella</translation>
        </message>
    </context>
</TS>
