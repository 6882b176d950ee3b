<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Il file di stampa %1 per ora non viene stampato: non è stato possibile scrivere il suo registro (%2). Resta in attesa e verrà stampato appena il registro potrà essere scritto</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Una pagina del file di stampa %1 è stata stampata, ma il suo conteggio non è stato scritto (%2). Quella stampa non viene ripetuta; le altre stampe del file attendono finché il conteggio può essere scritto</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Il file di stampa %1 lasciato in coda da un'esecuzione precedente non viene stampato: può derivare da una qualsiasi delle foto %2, che vengono stampate dalla cartella monitorata. Resta in %3</translation>
        </message>
    </context>
</TS>
