<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Voľné buffery ukazujú %1, jej model má %2: vypnite ju a zapnite; tlačí, hneď ako v nečinnosti znova ukážu %1</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Tlačí s vlastným počtom bufferov, %1 (jej model má %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Voľné tlačové buffery tlačiarne %1 ukazujú %2, keď nič nedrží (nečinná, nič jej nebolo poslané), kým %3 ich má %4. Stanica odteraz berie %2 ako vlastný počet tejto tlačiarne, aj po reštarte, a tlačí na nej: netreba nič robiť</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Voľné tlačové buffery tlačiarne %1 ukazujú %2, kým k nej nič nesmeruje, pričom %3 ich má %4, keď nič nedrží. Nedostane novú stranu, kým stanica nevie zistiť, či drží nevytlačenú stranu. Vypnite a zapnite tlačiareň %1: ak v nečinnosti znova ukážu %2, stanica vezme %2 ako vlastný počet tejto tlačiarne a bude na nej tlačiť</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Vlastné počty bufferov tlačiarní %1 sa nepodarilo prečítať (%2) ani odložiť bokom: súbor zostáva, ako je, a do ďalšieho spustenia sa doň nič nezapisuje. Tlačiareň, ktorej buffery sa líšia od bufferov jej modelu, svoj počet preukáže znova</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Vlastné počty bufferov tlačiarní %1 sa nepodarilo prečítať (%2) a boli presunuté do %3. Tlačiareň, ktorej buffery sa líšia od bufferov jej modelu, svoj počet preukáže znova</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Vlastné počty bufferov tlačiarní sa nepodarilo zapísať do %1 (%2). Platia, kým stanica beží, a zoznam sa zapisuje znova, kým sa to nepodarí</translation>
        </message>
    </context>
</TS>
