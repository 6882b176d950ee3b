<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Fișierul de imprimare %1 nu se imprimă deocamdată: înregistrarea sa nu a putut fi scrisă (%2). Așteaptă și se imprimă când înregistrarea poate fi scrisă</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>O pagină a fișierului de imprimare %1 s-a imprimat, dar numărătoarea ei nu a putut fi scrisă (%2). Acea imprimare nu se repetă; celelalte imprimări ale fișierului așteaptă până când numărătoarea poate fi scrisă</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Fișierul de imprimare %1 lăsat în coadă de o rulare anterioară nu se imprimă: poate proveni din oricare dintre fotografiile %2, care se imprimă din dosarul monitorizat. Este păstrat în %3</translation>
        </message>
    </context>
</TS>
