<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Tiskový soubor %1 se zatím netiskne: jeho záznam nelze zapsat (%2). Čeká a vytiskne se, jakmile bude možné záznam zapsat</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Stránka tiskového souboru %1 se vytiskla, ale její počet se nepodařilo zapsat (%2). Tento tisk se neopakuje; ostatní tisky souboru čekají, až půjde počet zapsat</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Tiskový soubor %1, který v odkládací složce zanechal dřívější běh, se netiskne: mohl vzniknout z kterékoli z fotografií %2, které se tisknou ze sledované složky. Zůstává v %3</translation>
        </message>
    </context>
</TS>
