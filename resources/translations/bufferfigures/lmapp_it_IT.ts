<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Buffer liberi: %1, il suo modello ne ha %2: spegnetela e riaccendetela; stampa appena indicano di nuovo %1 mentre è inattiva</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Stampa con il proprio numero di buffer, %1 (il suo modello ne ha %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>I buffer di stampa liberi della stampante %1 indicano %2 quando non contiene nulla (inattiva, niente inviato), mentre una %3 ne ha %4. Da ora la stazione prende %2 come numero proprio di questa stampante, anche dopo un riavvio, e stampa su di essa: non serve fare nulla</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>I buffer di stampa liberi della stampante %1 indicano %2 mentre nulla è in viaggio verso di essa, mentre una %3 ne ha %4 quando non contiene nulla. Non riceve nuove pagine finché la stazione non può sapere se contiene una pagina non stampata. Spegnete e riaccendete la stampante %1: se indicano di nuovo %2 mentre è inattiva, la stazione prende %2 come numero proprio di questa stampante e stampa su di essa</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Non è stato possibile leggere i numeri di buffer propri delle stampanti %1 (%2) né spostarli da parte: il file resta com'è e non vi si scrive nulla fino al prossimo avvio. Una stampante i cui buffer differiscono da quelli del suo modello dimostra di nuovo il proprio numero</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Non è stato possibile leggere i numeri di buffer propri delle stampanti %1 (%2), che sono stati spostati in %3. Una stampante i cui buffer differiscono da quelli del suo modello dimostra di nuovo il proprio numero</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Non è stato possibile scrivere in %1 i numeri di buffer propri delle stampanti (%2). Valgono finché la stazione è in funzione, e l'elenco viene riscritto finché non riesce</translation>
        </message>
    </context>
</TS>
