<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en route vers l'imprimante %2 et a peut-être été imprimé : l'imprimante n'a pas pu le dire. Ce tirage n'est pas refait. Le fichier est conservé dans %3 : réimprimez-le depuis là si la page manque</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Le fichier d'impression %1 attend : son enregistrement n'a pas pu être écrit (%2). Il est imprimé dès que l'enregistrement peut être écrit</translation>
        </message>
    </context>
</TS>
