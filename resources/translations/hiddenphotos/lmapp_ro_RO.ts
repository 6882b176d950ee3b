<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Fișierul %1 a fost pregătit pentru imprimare, dar nu a putut fi nici șters din dosarul monitorizat %2, nici pus la loc: se află acolo ca fișierul ascuns %3 până când poate fi șters, cel târziu la următoarea pornire. Nu este imprimat din nou</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Fișierul ascuns %1 din dosarul monitorizat %2 este o fotografie pe care o rulare anterioară o elibera și din care nu a rămas niciun fișier de imprimare; nu a putut fi pusă la loc: redenumiți-o pentru a o imprima</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Fișierul ascuns %1 din dosarul monitorizat %2 este o fotografie pe care o rulare anterioară o elibera și din care nu a rămas niciun fișier de imprimare; a fost pusă la loc ca %3 și este imprimată</translation>
        </message>
    </context>
</TS>
