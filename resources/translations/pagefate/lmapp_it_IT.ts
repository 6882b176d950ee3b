<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Il file di stampa %1 era in viaggio verso la stampante %2 e potrebbe essere stato stampato: la stampante non ha potuto dirlo. Quella stampa non viene ripetuta. Il file è conservato in %3: ristampalo da lì se la pagina manca</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Il file di stampa %1 era in viaggio verso la stampante %2 e potrebbe essere stato stampato: %3. Quella stampa non viene ripetuta. Il file è conservato in %4: ristampalo da lì se la pagina manca</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Il file di stampa %1 era in viaggio verso la stampante %2, che non è collegata: la pagina attende quella stampante, e il suo contatore decide se è stata stampata quando torna. Se la stampante resta assente per %3 ore, il file viene conservato in %4 e conta come stampato</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>il suo comando di stampa non ha raggiunto la stampante dopo %1 tentativi, e la stampante potrebbe ancora contenere la pagina. Spegni e riaccendi la stampante %2: non riceve nuove pagine finché potrebbe ancora contenerla</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>la stampante non è stata ricollegata entro %1 ore</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>il contatore della stampante non è stato letto</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>il contatore della stampante è cresciuto di un valore diverso da quello che conta questa pagina (una stampa propria della stampante, o un inceppamento che ha contato)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>il contatore della stampante è tornato indietro</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Spegnila e riaccendila: potrebbe ancora contenere una pagina non stampata, e fino ad allora non riceve nuove pagine</translation>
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
