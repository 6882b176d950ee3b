<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Tlačový súbor %1 bol na ceste do tlačiarne %2 a možno sa vytlačil: tlačiareň to nevedela určiť. Táto tlač sa znova nevykoná. Súbor je uložený v %3: ak strana chýba, vytlačte ho odtiaľ znova</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Tlačový súbor %1 čaká: jeho záznam sa nepodarilo zapísať (%2). Vytlačí sa, hneď ako sa záznam dá zapísať</translation>
        </message>
    </context>
</TS>
