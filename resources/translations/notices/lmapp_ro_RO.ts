<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Imprimare eliminată din coadă: fișierul imagine %1 nu mai există (imprimanta %2, formatul %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Imprimare în așteptare: lipsește fișierul de model pentru %1 (imprimanta %2, formatul %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Imprimare în așteptare: imprimanta %1 nu este conectată (formatul %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Imprimare în așteptare: imprimanta %1 nu oferă formatul %2 cu suportul ei de imprimare</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Imprimare în așteptare: imprimanta %1 nu oferă finisajul %2 (formatul %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Imprimare în așteptare: imprimanta %1 nu poate imprima formatul %2 pe suportul ei de imprimare</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Imprimarea nu a putut fi trimisă la imprimanta %1 (formatul %2); se va încerca din nou</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Fișierul de imprimare %1 nu a putut fi compus pentru imprimanta %2 și a fost scos din coada de imprimare; rămâne în coada dosarului</translation>
        </message>
    </context>
</TS>
