<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Fișierul de imprimare %1 lăsat în coadă de o rulare anterioară a fost eliminat: fotografia sa %2 este încă în dosarul monitorizat și este imprimată de acolo</translation>
        </message>
    </context>
</TS>
