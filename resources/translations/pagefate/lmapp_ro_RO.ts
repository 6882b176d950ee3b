<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2 și este posibil să se fi imprimat: imprimanta nu a putut spune. Acea imprimare nu se repetă. Fișierul este păstrat în %3: imprimați-l din nou de acolo dacă pagina lipsește</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2 și este posibil să se fi imprimat: %3. Acea imprimare nu se repetă. Fișierul este păstrat în %4: imprimați-l din nou de acolo dacă pagina lipsește</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2, care nu este conectată: pagina așteaptă acea imprimantă, iar contorul ei decide dacă a fost imprimată când revine. Dacă imprimanta lipsește %3 ore, fișierul este păstrat în %4 și contează ca imprimat</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>imprimanta nu a fost reconectată în %1 ore. Dacă imprimanta %2 revine, opriți-o și porniți-o: până atunci nu primește nicio pagină nouă</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>nu se știe unde era contorul imprimantei înainte de pagină (imprimanta lucra sau nu fusese încă citită goală când pagina a plecat spre ea; sau stația s-a oprit cu două pagini în drum spre ea)</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>contorul imprimantei nu a putut fi citit</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>contorul imprimantei a crescut cu altă valoare decât numără această pagină (o imprimare proprie a imprimantei sau un blocaj numărat)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>contorul imprimantei a scăzut</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Opriți-o și porniți-o: poate încă ține o pagină neimprimată și până atunci nu primește pagini noi</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2, care nu este conectată: pagina sa așteaptă în acea imprimantă fără comanda de imprimare și este terminată când imprimanta revine. Dacă imprimanta lipsește %3 ore, fișierul este imprimat din nou</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Conectați-o din nou: o pagină în drum spre ea o așteaptă</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Imprimanta %1 nu mai reține pagina pentru care era blocată și primește din nou pagini. Contorul ei s-a mișcat cât a fost blocată: este posibil să fi imprimat acea pagină sau imprimări proprii</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Imprimanta %1 reține o pagină care nu a primit niciodată comanda de imprimare (stația s-a oprit poate în timpul trimiterii). Opriți și porniți imprimanta %1: până atunci nu primește nicio pagină nouă</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Fișierul de imprimare %1 a așteptat %2 ore imprimanta %3 fără comanda de imprimare și este imprimat din nou. Dacă imprimanta %3 revine, opriți-o și porniți-o: până atunci nu primește nicio pagină nouă</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2, care nu este conectată: imprimanta i-a reținut pagina fără să o imprime, iar pagina este terminată când imprimanta revine. Dacă imprimanta lipsește %3 ore, fișierul este imprimat din nou</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Fișierul de imprimare %1 nu a fost imprimat: imprimanta %3 i-a reținut pagina fără să o imprime, apoi a lipsit sau nu a putut fi citită timp de %2 ore. Este imprimat din nou. Când imprimanta %3 revine, opriți-o și porniți-o: până atunci nu primește nicio pagină nouă</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Fișierul de imprimare %1 nu a fost imprimat: imprimanta %2 nu mai reține pagina lui, iar contorul ei nu s-a mișcat. Este imprimat din nou, o dată</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Fișierul de imprimare %1 nu a fost imprimat: imprimanta %2 i-a reținut pagina fără să o imprime și nu o mai reține (contorul ei l-au mișcat între timp imprimări proprii). Este imprimat din nou, o dată</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Imprimanta %1 a revenit și contorul ei arată că fișierul de imprimare %2 a fost imprimat: nu este imprimat din nou</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Imprimare în așteptare: imprimanta %1 poate reține încă o pagină neimprimată și nu primește pagini până nu este oprită și pornită (format %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Este posibil ca o pagină a fișierului de imprimare %1 să se fi imprimat, iar numărătoarea ei nu a putut fi scrisă (%2). Acea imprimare nu se repetă; celelalte imprimări ale fișierului așteaptă până când numărătoarea poate fi scrisă</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Imprimanta %1 a revenit și arată că fișierul de imprimare %2 nu s-a imprimat: nu ține nicio pagină, iar contorul ei stă unde stătea înainte de acea pagină. Fișierul a fost socotit imprimat cât timp imprimanta a lipsit: imprimați-l din nou din copia sa din %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după %n încercare, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</numerusform>
                <numerusform>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după %n încercări, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</numerusform>
                <numerusform>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după %n de încercări, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după cel mult %n încercare, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</numerusform>
                <numerusform>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după cel mult %n încercări, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</numerusform>
                <numerusform>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după cel mult %n de încercări, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>comanda sa de imprimare nu a ajuns la imprimantă după %n încercare, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</numerusform>
                <numerusform>comanda sa de imprimare nu a ajuns la imprimantă după %n încercări, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</numerusform>
                <numerusform>comanda sa de imprimare nu a ajuns la imprimantă după %n de încercări, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>comanda sa de imprimare nu a ajuns la imprimantă după cel mult %n încercare, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</numerusform>
                <numerusform>comanda sa de imprimare nu a ajuns la imprimantă după cel mult %n încercări, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</numerusform>
                <numerusform>comanda sa de imprimare nu a ajuns la imprimantă după cel mult %n de încercări, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Lista imprimantelor blocate nu a putut fi scrisă în %1 (%2). Imprimantele rămân blocate cât timp stația funcționează, iar lista este scrisă din nou până când scrierea reușește</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Lista imprimantelor blocate %1 nu a putut fi citită (%2) și nici mutată deoparte: rămâne așa cum este și nicio imprimantă blocată nu este scrisă în ea până la următoarea pornire. Opriți și porniți din nou fiecare imprimantă care ar mai putea ține o pagină neimprimată</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Lista imprimantelor blocate %1 nu a putut fi citită (%2) și a fost mutată în %3. Opriți și porniți din nou fiecare imprimantă care ar mai putea ține o pagină neimprimată</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>contorul imprimantei s-a modificat în timp ce aceasta ținea pagina neimprimată: o imprimare proprie a imprimantei sau pagina însăși, imprimată cu întârziere</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>contorul imprimantei a crescut după o citire care o arăta goală, cu contorul unde era înainte de pagină: o tipărire proprie a imprimantei, sau acea citire a fost greșită</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Fișierul de imprimare %1 așteaptă: înregistrarea sa nu a putut fi scrisă (%2). Se imprimă imediat ce înregistrarea poate fi scrisă</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>comanda sa de imprimare nu a ajuns la imprimantă după %1 încercări, iar imprimanta nu arată dacă mai ține pagina. Opriți și porniți imprimanta %2, ca să nu o mai țină</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Imprimanta %1 a revenit și arată că fișierul de imprimare %2 nu s-a imprimat: nu ține nicio pagină, iar contorul ei stă unde stătea înainte de acea pagină. Fișierul a fost socotit imprimat cât timp imprimanta a lipsit: imprimați-l din nou din copia păstrată</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Comanda de imprimare a fișierului %1 nu a ajuns la imprimanta %2 după %3 încercări, iar imprimanta reține încă pagina. Opriți și porniți imprimanta %2: fișierul este atunci imprimat o dată, iar imprimanta nu primește nicio pagină nouă până atunci</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Fișierul de imprimare %1 așteaptă: înregistrarea sa nu a putut fi scrisă (%2). Se imprimă imediat ce înregistrarea poate fi scrisă</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>contorul imprimantei s-a modificat în timp ce aceasta ținea pagina neimprimată: o imprimare proprie a imprimantei sau pagina însăși, imprimată cu întârziere</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Lista imprimantelor blocate %1 nu a putut fi citită (%2) și a fost mutată în %3. Opriți și porniți din nou fiecare imprimantă care ar mai putea ține o pagină neimprimată</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Lista imprimantelor blocate %1 nu a putut fi citită (%2) și nici mutată deoparte: rămâne așa cum este și nicio imprimantă blocată nu este scrisă în ea până la următoarea pornire. Opriți și porniți din nou fiecare imprimantă care ar mai putea ține o pagină neimprimată</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Lista imprimantelor blocate nu a putut fi scrisă în %1 (%2). Imprimantele rămân blocate cât timp stația funcționează, iar lista este scrisă din nou până când scrierea reușește</translation>
        </message>
    </context>
</TS>
