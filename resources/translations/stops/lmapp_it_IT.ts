<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Il file di stampa %1 lasciato in coda da un'esecuzione precedente è stato rimosso: la sua foto %2 è ancora nella cartella monitorata e viene stampata da lì</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Il file di stampa fronte-retro %1 lasciato in coda da un'esecuzione precedente non viene stampato: manca il file dell'altro lato. È conservato in %2: stampalo a mano con l'altro lato</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Il file di stampa fronte-retro %1 lasciato in coda da un'esecuzione precedente ha %2 stampe in più dell'altro lato %3; non vengono stampate da sole. È conservato in %4: stampale a mano con l'altro lato</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Il file stampato %1 in %2 non è stato segnato per l'archiviazione prima dell'arresto: archivialo a mano da lì</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>L'elenco delle foto conservate nelle loro cartelle monitorate, %1, non è stato scritto prima dell'arresto (%2). Il file stampato %3 è stato ora eliminato dalla cartella monitorata %4, perché non venga ristampato</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>L'elenco delle foto conservate nelle loro cartelle monitorate, %1, non è stato scritto prima dell'arresto (%2). Il file stampato %3 è ancora nella cartella monitorata %4: toglilo da lì prima del prossimo avvio, altrimenti viene ristampato</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Il file di stampa %1 era in invio alla stampante %2 quando la stazione si è fermata e potrebbe essere stato stampato: quella stampa non viene ripetuta, le sue altre %3 stampe sì. Il file è conservato in %4: ristamparlo da lì se la pagina manca</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Il file di stampa %1 era in invio alla stampante %2 quando la stazione si è fermata e potrebbe essere stato stampato: non viene stampato di nuovo. È conservato in %3: ristamparlo da lì se la pagina manca</translation>
        </message>
    </context>
</TS>
