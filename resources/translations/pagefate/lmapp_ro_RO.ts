<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Fișierul de tipărire %1 era în drum spre imprimanta %2 și poate s-a tipărit: imprimanta nu a putut spune. Acea tipărire nu se repetă. Fișierul este păstrat în %3: tipăriți-l din nou de acolo dacă pagina lipsește</translation>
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
