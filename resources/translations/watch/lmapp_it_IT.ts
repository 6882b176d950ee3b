<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Un'altra stazione (processo %1) è già in funzione sulla cartella %2; questa non si avvia, così nessuna foto viene stampata due volte</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Impossibile eliminare il file %1 dalla cartella monitorata %2 (sola lettura?); è stato preparato per la stampa e non viene ristampato finché resta invariato</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Il file %1 è cambiato durante la preparazione per la stampa; viene stampata la versione letta e quella nuova viene preparata di nuovo</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Impossibile preparare il file %1 per la stampa: %2; verrà riprovato</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Impossibile stampare il file %1: %2; resta nella sua cartella</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>La cartella %1 non esiste e non è stato possibile ricrearla; nessuna foto viene acquisita finché non esiste</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>La cartella %1 non esisteva ed è stata ricreata</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Il file di stampa %1 in coda è danneggiato o incompleto ed è stato spostato in %2; non viene stampato</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Il file di stampa %1 in coda è danneggiato o incompleto; non viene stampato</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>La cartella monitorata %1 non esiste e non è stato possibile ricrearla</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>La cartella monitorata %1 non esisteva ed è stata ricreata</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>la preparazione per la stampa non è riuscita</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>non è un'immagine</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>il formato dell'immagine non è supportato</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>impossibile scrivere il file di stampa (il disco è pieno?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>il file è vuoto</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>l'immagine è danneggiata</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>l'immagine è ancora incompleta dopo %1 secondi</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>l'immagine è troppo grande per essere decodificata in %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Il file %1 non può essere eliminato dalla cartella monitorata %2 (sola lettura?); è stato preparato per la stampa. L'elenco delle foto da non ristampare, %3, non è stato scritto (%4); si riprova finché la stazione è in funzione. Se la stazione si ferma prima che sia scritto, togli prima il file dalla cartella monitorata, altrimenti viene ristampato</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>L'elenco delle foto conservate nelle loro cartelle monitorate, %1, è stato scritto ora: non vengono ristampate finché restano invariate</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Il file stampato %1 resta in %2 perché %3; è segnato come stampato e non viene ristampato</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Il file stampato %1 è stato spostato in %2 perché %3; non viene ristampato</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>non è stato possibile archiviarlo</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>non è stato possibile eliminarlo</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Il file stampato %1 in %2 è stato segnato ora: viene archiviato al prossimo avvio</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Il file stampato %1 è stato spostato in %2 perché non è stato possibile archiviarlo; non viene ristampato. Il suo segno per l'archiviazione al prossimo avvio non è stato scritto (%3); si riprova finché la stazione è in funzione. Se la stazione si ferma prima, archivia il file a mano da lì</translation>
        </message>
    </context>
</TS>
