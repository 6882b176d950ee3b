<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Numele fotografiei %1 din %2 nu este UTF-8 valid: a fost redenumită %3 pentru a putea fi imprimată</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Fotografia %1 din %2 nu este imprimată: numele ei nu este UTF-8 valid și nu a putut fi redenumită (%3); redenumiți-o pentru a o imprima</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>numele fișierului său de imprimare este prea lung pentru sistemul de fișiere (dați-i un nume mai scurt)</translation>
        </message>
    </context>
</TS>
