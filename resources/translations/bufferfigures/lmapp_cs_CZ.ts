<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Volné buffery ukazují %1, její model má %2: vypněte ji a zapněte; tiskne, jakmile v nečinnosti znovu ukážou %1</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Tiskne s vlastním počtem bufferů, %1 (její model má %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Volné tiskové buffery tiskárny %1 ukazují %2, když nic nedrží (nečinná, nic jí nebylo posláno), kdežto %3 jich má %4. Stanice od nynějška bere %2 jako vlastní počet této tiskárny, i po restartu, a tiskne na ní: není třeba nic dělat</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Volné tiskové buffery tiskárny %1 ukazují %2, zatímco k ní nic nesměřuje, kdežto %3 jich má %4, když nic nedrží. Nedostane novou stránku, dokud stanice nemůže poznat, zda drží nevytištěnou stránku. Vypněte a zapněte tiskárnu %1: ukážou-li v nečinnosti znovu %2, stanice vezme %2 jako vlastní počet této tiskárny a bude na ní tisknout</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Vlastní počty bufferů tiskáren %1 nebylo možné přečíst (%2) ani odložit stranou: soubor zůstává, jak je, a do příštího spuštění se do něj nic nezapisuje. Tiskárna, jejíž buffery se liší od bufferů jejího modelu, svůj počet prokáže znovu</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Vlastní počty bufferů tiskáren %1 nebylo možné přečíst (%2) a byly přesunuty do %3. Tiskárna, jejíž buffery se liší od bufferů jejího modelu, svůj počet prokáže znovu</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Vlastní počty bufferů tiskáren nebylo možné zapsat do %1 (%2). Platí, dokud stanice běží, a seznam se zapisuje znovu, dokud se to nepodaří</translation>
        </message>
    </context>
</TS>
