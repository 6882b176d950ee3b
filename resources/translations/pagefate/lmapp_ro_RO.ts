<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Fișierul de tipărire %1 era în drum spre imprimanta %2 și poate s-a tipărit: imprimanta nu a putut spune. Acea tipărire nu se repetă. Fișierul este păstrat în %3: tipăriți-l din nou de acolo dacă pagina lipsește</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2 și poate a fost imprimat: %3. Acea imprimare nu se repetă. Fișierul este păstrat în %4: imprimați-l din nou de acolo dacă pagina lipsește</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2, care nu este conectată: pagina așteaptă acea imprimantă, iar contorul ei decide dacă a fost imprimată când revine. Dacă imprimanta lipsește %3 ore, fișierul este păstrat în %4 și contează ca imprimat</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>comanda sa de imprimare nu a ajuns la imprimantă după %1 încercări, iar imprimanta poate încă să țină pagina. Opriți și porniți imprimanta %2: nu primește nicio pagină nouă cât timp o poate ține</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>imprimanta nu a fost reconectată în %1 ore</translation>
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
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Fișierul de tipărire %1 așteaptă: înregistrarea sa nu a putut fi scrisă (%2). Se tipărește imediat ce înregistrarea poate fi scrisă</translation>
        </message>
    </context>
</TS>
