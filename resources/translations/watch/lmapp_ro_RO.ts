<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>O altă stație (procesul %1) funcționează deja pe dosarul %2; aceasta nu pornește, pentru ca nicio fotografie să nu fie imprimată de două ori</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Fișierul %1 nu poate fi șters din dosarul monitorizat %2 (doar citire?); a fost pregătit pentru imprimare și nu este imprimat din nou cât timp rămâne neschimbat</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Fișierul %1 s-a modificat în timpul pregătirii pentru imprimare; se imprimă versiunea citită, iar cea nouă este pregătită din nou</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Fișierul %1 nu a putut fi pregătit pentru imprimare: %2; se va încerca din nou</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Fișierul %1 nu a putut fi imprimat: %2; rămâne în dosarul său</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Dosarul %1 lipsește și nu a putut fi creat din nou; nu se preia nicio fotografie până când nu există</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Dosarul %1 lipsea și a fost creat din nou</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Fișierul de imprimare %1 din coadă este deteriorat sau incomplet și a fost mutat în %2; nu este imprimat</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Fișierul de imprimare %1 din coadă este deteriorat sau incomplet; nu este imprimat</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Dosarul monitorizat %1 lipsește și nu a putut fi creat din nou</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Dosarul monitorizat %1 lipsea și a fost creat din nou</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>nu a putut fi pregătit pentru imprimare</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>nu este o imagine</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>formatul imaginii nu este acceptat</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>fișierul de imprimare nu a putut fi scris (discul este plin?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>fișierul este gol</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>imaginea este deteriorată</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>imaginea este încă incompletă după %1 secunde</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>imaginea este prea mare pentru a fi decodată în %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Fișierul %1 nu poate fi șters din dosarul monitorizat %2 (doar citire?); a fost pregătit pentru imprimare. Lista fotografiilor care nu se imprimă din nou, %3, nu a putut fi scrisă (%4); se încearcă din nou cât timp stația funcționează. Dacă stația se oprește înainte ca lista să fie scrisă, scoateți mai întâi fișierul din dosarul monitorizat, altfel se imprimă din nou</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Lista fotografiilor păstrate în dosarele lor monitorizate, %1, a putut fi scrisă acum: nu sunt imprimate din nou cât timp rămân neschimbate</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Fișierul imprimat %1 rămâne în %2 deoarece %3; este marcat ca imprimat și nu este imprimat din nou</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Fișierul imprimat %1 a fost mutat în %2 deoarece %3; nu este imprimat din nou</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>nu a putut fi arhivat</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>nu a putut fi șters</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Fișierul imprimat %1 din %2 a putut fi marcat acum: este arhivat la următoarea pornire</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Fișierul imprimat %1 a fost mutat în %2 deoarece nu a putut fi arhivat; nu se imprimă din nou. Marcajul său pentru arhivare la următoarea pornire nu a putut fi scris (%3); se încearcă din nou cât timp stația funcționează. Dacă stația se oprește înainte, arhivați fișierul manual de acolo</translation>
        </message>
    </context>
</TS>
