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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>la stampante non è stata ricollegata entro %1 ore. Se la stampante %2 torna, spegnerla e riaccenderla: fino ad allora non riceve nuove pagine</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>non si sa dove stava il contatore della stampante prima della pagina (la stampante era al lavoro, o non ancora letta vuota, quando la pagina le è stata inviata; oppure la stazione si è fermata con due pagine in viaggio verso di essa)</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>non è stato possibile leggere il contatore della stampante</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Il file di stampa %1 era diretto alla stampante %2, che non è collegata: la sua pagina attende in quella stampante senza il comando di stampa e viene completata appena la stampante torna. Se la stampante resta assente per %3 ore, il file viene stampato di nuovo</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Ricollegala: una pagina diretta a essa la attende</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>La stampante %1 non trattiene più la pagina per cui era bloccata e accetta di nuovo pagine. Il suo contatore si è mosso durante il blocco: può aver stampato quella pagina o stampe proprie</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>La stampante %1 trattiene una pagina che non ha mai ricevuto il comando di stampa (la stazione può essersi fermata durante l'invio). Spegni e riaccendi la stampante %1: fino ad allora non riceve nuove pagine</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Il file di stampa %1 ha atteso %2 ore la stampante %3 senza il comando di stampa e viene stampato di nuovo. Se la stampante %3 torna, spegnerla e riaccenderla: fino ad allora non riceve nuove pagine</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Il file di stampa %1 era diretto alla stampante %2, che non è collegata: la stampante ha trattenuto la sua pagina senza stamparla, e la pagina viene completata appena la stampante torna. Se la stampante resta assente per %3 ore, il file viene stampato di nuovo</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Il file di stampa %1 non è stato stampato: la stampante %3 ha trattenuto la sua pagina senza stamparla, poi è rimasta assente o illeggibile per %2 ore. Viene stampato di nuovo. Quando la stampante %3 torna, spegnerla e riaccenderla: fino ad allora non riceve nuove pagine</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Il file di stampa %1 non è stato stampato: la stampante %2 non trattiene più la sua pagina e il suo contatore non si è mosso. Viene stampato di nuovo, una volta</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Il file di stampa %1 non è stato stampato: la stampante %2 ha trattenuto la sua pagina senza stamparla e non la trattiene più (a muovere il suo contatore nel frattempo sono state sue stampe proprie). Viene stampato di nuovo, una volta</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>La stampante %1 è tornata e il suo contatore mostra che il file di stampa %2 è stato stampato: non viene stampato di nuovo</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Stampa in attesa: la stampante %1 può trattenere ancora una pagina non stampata e non accetta pagine finché non viene spenta e riaccesa (formato %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Una pagina del file di stampa %1 può essere stata stampata, e il suo conteggio non si è potuto scrivere (%2). Quella stampa non viene ripetuta; le altre stampe del file attendono finché il conteggio non si può scrivere</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>La stampante %1 è tornata e mostra che il file di stampa %2 non è stato stampato: non contiene alcuna pagina e il suo contatore è dove era prima di quella pagina. Il file è stato contato come stampato mentre la stampante era assente: stampalo di nuovo dalla sua copia in %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Il comando di stampa del file %1 non ha raggiunto la stampante %2 dopo %n tentativo, e la stampante trattiene ancora la pagina. Spegni e riaccendi la stampante %2: il file viene allora stampato una volta, e la stampante non riceve nuove pagine fino ad allora</numerusform>
                <numerusform>Il comando di stampa del file %1 non ha raggiunto la stampante %2 dopo %n tentativi, e la stampante trattiene ancora la pagina. Spegni e riaccendi la stampante %2: il file viene allora stampato una volta, e la stampante non riceve nuove pagine fino ad allora</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Il comando di stampa del file %1 non ha raggiunto la stampante %2 dopo al massimo %n tentativo, e la stampante trattiene ancora la pagina. Spegni e riaccendi la stampante %2: il file viene allora stampato una volta, e la stampante non riceve nuove pagine fino ad allora</numerusform>
                <numerusform>Il comando di stampa del file %1 non ha raggiunto la stampante %2 dopo al massimo %n tentativi, e la stampante trattiene ancora la pagina. Spegni e riaccendi la stampante %2: il file viene allora stampato una volta, e la stampante non riceve nuove pagine fino ad allora</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>il suo comando di stampa non ha raggiunto la stampante dopo %n tentativo, e la stampante non indica se contiene ancora la pagina. Spegni e riaccendi la stampante %2 perché non la contenga più</numerusform>
                <numerusform>il suo comando di stampa non ha raggiunto la stampante dopo %n tentativi, e la stampante non indica se contiene ancora la pagina. Spegni e riaccendi la stampante %2 perché non la contenga più</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>il suo comando di stampa non ha raggiunto la stampante dopo al massimo %n tentativo, e la stampante non indica se contiene ancora la pagina. Spegni e riaccendi la stampante %2 perché non la contenga più</numerusform>
                <numerusform>il suo comando di stampa non ha raggiunto la stampante dopo al massimo %n tentativi, e la stampante non indica se contiene ancora la pagina. Spegni e riaccendi la stampante %2 perché non la contenga più</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Non è stato possibile scrivere l'elenco delle stampanti bloccate in %1 (%2). Le stampanti restano bloccate finché la stazione è in funzione, e l'elenco viene riscritto finché la scrittura non riesce</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Non è stato possibile leggere l'elenco delle stampanti bloccate %1 (%2) né metterlo da parte: resta com'è e nessuna stampante bloccata vi viene scritta fino al prossimo avvio. Spegni e riaccendi ogni stampante che potrebbe ancora trattenere una pagina non stampata</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Non è stato possibile leggere l'elenco delle stampanti bloccate %1 (%2), che è stato spostato in %3. Spegni e riaccendi ogni stampante che potrebbe ancora trattenere una pagina non stampata</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>il contatore della stampante si è mosso mentre tratteneva la pagina senza stamparla: una stampa propria della stampante, oppure la pagina stessa stampata in ritardo</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>il contatore della stampante è aumentato dopo una lettura che la mostrava vuota, con il contatore dov'era prima della pagina: una stampa propria della stampante, oppure quella lettura era sbagliata</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Il file di stampa %1 attende: il suo registro non è stato scritto (%2). Viene stampato appena il registro si può scrivere</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>il suo comando di stampa non ha raggiunto la stampante dopo %1 tentativi, e la stampante non indica se contiene ancora la pagina. Spegni e riaccendi la stampante %2 perché non la contenga più</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>La stampante %1 è tornata e mostra che il file di stampa %2 non è stato stampato: non contiene alcuna pagina e il suo contatore è dove era prima di quella pagina. Il file è stato contato come stampato mentre la stampante era assente: stampalo di nuovo dalla copia conservata</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Il comando di stampa del file %1 non ha raggiunto la stampante %2 dopo %3 tentativi, e la stampante trattiene ancora la pagina. Spegnere e riaccendere la stampante %2: il file viene allora stampato una volta, e la stampante non riceve nuove pagine fino ad allora</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Il file di stampa %1 attende: il suo registro non è stato scritto (%2). Viene stampato appena il registro si può scrivere</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>il contatore della stampante si è mosso mentre tratteneva la pagina senza stamparla: una stampa propria della stampante, oppure la pagina stessa stampata in ritardo</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Non è stato possibile leggere l'elenco delle stampanti bloccate %1 (%2), che è stato spostato in %3. Spegnete e riaccendete ogni stampante che potrebbe ancora trattenere una pagina non stampata</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Non è stato possibile leggere l'elenco delle stampanti bloccate %1 (%2) né metterlo da parte: resta com'è e nessuna stampante bloccata vi viene scritta fino al prossimo avvio. Spegnete e riaccendete ogni stampante che potrebbe ancora trattenere una pagina non stampata</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Non è stato possibile scrivere l'elenco delle stampanti bloccate in %1 (%2). Le stampanti restano bloccate finché la stazione è in funzione, e l'elenco viene riscritto finché la scrittura non riesce</translation>
        </message>
    </context>
</TS>
