<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Fișierul de imprimare %1 lăsat în coadă de o rulare anterioară a fost eliminat: fotografia sa %2 este încă în dosarul monitorizat și este imprimată de acolo</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Fișierul de imprimare duplex %1 lăsat în coadă de o rulare anterioară nu este imprimat: lipsește fișierul celeilalte fețe. Este păstrat în %2: imprimați-l manual cu cealaltă față</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Fișierul de imprimare duplex %1 lăsat în coadă de o rulare anterioară mai are %2 imprimări în plus față de cealaltă față %3; acestea nu sunt imprimate singure. Este păstrat în %4: imprimați-le manual cu cealaltă față</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Fișierul imprimat %1 din %2 nu a putut fi marcat pentru arhivare înainte de oprire: arhivați-l manual de acolo</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Lista fotografiilor păstrate în dosarele lor monitorizate, %1, nu a putut fi scrisă înainte de oprire (%2). Fișierul imprimat %3 a fost șters acum din dosarul monitorizat %4, ca să nu fie imprimat din nou</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Lista fotografiilor păstrate în dosarele lor monitorizate, %1, nu a putut fi scrisă înainte de oprire (%2). Fișierul imprimat %3 este încă în dosarul monitorizat %4: scoateți-l de acolo înainte de următoarea pornire, altfel va fi imprimat din nou</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2 când stația s-a oprit și este posibil să se fi imprimat: acea imprimare nu se repetă, celelalte imprimări ale sale (%3) da. Fișierul este păstrat în %4: imprimați-l din nou de acolo dacă pagina lipsește</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Fișierul de imprimare %1 era în drum spre imprimanta %2 când stația s-a oprit și este posibil să se fi imprimat: nu se imprimă din nou. Este păstrat în %3: imprimați-l din nou de acolo dacă pagina lipsește</translation>
        </message>
    </context>
</TS>
