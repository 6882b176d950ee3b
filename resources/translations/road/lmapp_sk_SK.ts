<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Tlačový súbor %1 sa zatiaľ netlačí: jeho záznam sa nepodarilo zapísať (%2). Čaká a vytlačí sa, keď bude možné záznam zapísať</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Strana tlačového súboru %1 sa vytlačila, ale jej počet sa nepodarilo zapísať (%2). Táto tlač sa neopakuje; ostatné tlače súboru čakajú, kým bude možné počet zapísať</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Tlačový súbor %1, ktorý v rade nechal predchádzajúci beh, sa netlačí: mohol vzniknúť z ktorejkoľvek z fotografií %2, ktoré sa tlačia zo sledovaného priečinka. Zostáva v %3</translation>
        </message>
    </context>
</TS>
