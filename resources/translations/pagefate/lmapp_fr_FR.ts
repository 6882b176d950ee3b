<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en route vers l'imprimante %2 et a peut-être été imprimé : l'imprimante n'a pas pu le dire. Ce tirage n'est pas refait. Le fichier est conservé dans %3 : réimprimez-le depuis là si la page manque</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en route vers l'imprimante %2 et a peut-être été imprimé : %3. Cette impression n'est pas refaite. Le fichier est conservé dans %4 : réimprimez-le depuis cet endroit si la page manque</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Le fichier d'impression %1 était en route vers l'imprimante %2, qui n'est pas connectée : la page attend cette imprimante, et son compteur décide si elle a été imprimée dès son retour. Si l'imprimante reste absente %3 heures, le fichier est conservé dans %4 et compte comme imprimé</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>sa commande d'impression n'a pas atteint l'imprimante après %1 essais, et l'imprimante contient peut-être encore la page. Éteignez puis rallumez l'imprimante %2 : elle ne reçoit aucune nouvelle page tant qu'elle peut encore la contenir</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>l'imprimante n'a pas été reconnectée dans les %1 heures</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>le compteur de l'imprimante n'a pas pu être lu</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>le compteur de l'imprimante a augmenté d'une autre valeur que ce que compte cette page (une impression propre de l'imprimante, ou un bourrage qu'elle a compté)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>le compteur de l'imprimante a reculé</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Éteignez-la puis rallumez-la : elle contient peut-être encore une page non imprimée et ne reçoit aucune nouvelle page d'ici là</translation>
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
