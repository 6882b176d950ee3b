<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Il file di stampa %1 era in viaggio verso la stampante %2 e potrebbe essere stato stampato: la stampante non ha potuto dirlo. Quella stampa non viene ripetuta. Il file è conservato in %3: ristampalo da lì se la pagina manca</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Il file di stampa %1 attende: il suo registro non è stato scritto (%2). Viene stampato appena il registro si può scrivere</translation>
        </message>
    </context>
</TS>
