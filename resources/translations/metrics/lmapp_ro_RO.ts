<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Fișierul %1 din %2 nu a fost mutat în %3, dosarul dimensiunii sale de imprimare de la schimbarea unității de măsură, deoarece acolo există un fișier cu același nume; mutați-l acolo sub alt nume pentru a-l imprima</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Fișierul %1 din %2 nu a putut fi mutat în %3, dosarul dimensiunii sale de imprimare de la schimbarea unității de măsură; mutați-l acolo pentru a-l imprima</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Unitatea de măsură s-a schimbat: %n fișier din %1 a fost mutat în %2, acum dosarul dimensiunii sale de imprimare</numerusform>
                <numerusform>Unitatea de măsură s-a schimbat: %n fișiere din %1 au fost mutate în %2, acum dosarul dimensiunii lor de imprimare</numerusform>
                <numerusform>Unitatea de măsură s-a schimbat: %n de fișiere din %1 au fost mutate în %2, acum dosarul dimensiunii lor de imprimare</numerusform>
            </translation>
        </message>
    </context>
</TS>
