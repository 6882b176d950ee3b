<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Buffere libere: %1, modelul ei are %2: opriți-o și porniți-o; tipărește de îndată ce arată din nou %1 când e inactivă</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Tipărește cu propriul număr de buffere, %1 (modelul ei are %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Bufferele de imprimare libere ale imprimantei %1 arată %2 când nu conține nimic (inactivă, nimic trimis), pe când o %3 are %4. De acum stația ia %2 drept numărul propriu al acestei imprimante, și după o repornire, și tipărește pe ea: nu e nimic de făcut</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Bufferele de imprimare libere ale imprimantei %1 arată %2 în timp ce nimic nu este în drum spre ea, pe când o %3 are %4 când nu conține nimic. Nu primește nicio pagină nouă cât timp stația nu poate ști dacă ea conține o pagină netipărită. Opriți și porniți din nou imprimanta %1: dacă arată din nou %2 când e inactivă, stația ia %2 drept numărul propriu al acestei imprimante și tipărește pe ea</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Numerele proprii de buffere ale imprimantelor %1 nu au putut fi citite (%2) și nici puse deoparte: fișierul rămâne așa cum este și nu se scrie nimic în el până la următoarea pornire. O imprimantă ale cărei buffere diferă de cele ale modelului ei își dovedește din nou numărul</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Numerele proprii de buffere ale imprimantelor %1 nu au putut fi citite (%2) și au fost mutate în %3. O imprimantă ale cărei buffere diferă de cele ale modelului ei își dovedește din nou numărul</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Numerele proprii de buffere ale imprimantelor nu au putut fi scrise în %1 (%2). Ele rămân valabile cât timp stația funcționează, iar lista este scrisă din nou până reușește</translation>
        </message>
    </context>
</TS>
