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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>l'imprimante n'a pas été reconnectée dans les %1 heures. Si l'imprimante %2 revient, éteignez-la et rallumez-la : elle ne reçoit aucune nouvelle page d'ici là</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>on ne sait pas où en était le compteur de l'imprimante avant la page (l'imprimante était au travail, ou pas encore lue vide, quand la page lui est partie ; ou la station s'est arrêtée avec deux pages en route vers elle)</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Le fichier d'impression %1 était en route vers l'imprimante %2, qui n'est pas connectée : sa page attend dans cette imprimante sans sa commande d'impression et sera terminée dès le retour de l'imprimante. Si l'imprimante reste absente %3 heures, le fichier est imprimé de nouveau</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Reconnectez-la : une page en route vers elle l'attend</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>L'imprimante %1 ne garde plus la page pour laquelle elle était bloquée et reprend des pages. Son compteur a bougé pendant le blocage : elle a peut-être imprimé cette page ou des impressions qui lui sont propres</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>L'imprimante %1 garde une page qui n'a jamais reçu sa commande d'impression (la station s'est peut-être arrêtée pendant l'envoi). Éteignez et rallumez l'imprimante %1 : elle ne reçoit aucune nouvelle page d'ici là</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Le fichier d'impression %1 a attendu %2 heures l'imprimante %3 sans sa commande d'impression et est imprimé de nouveau. Si l'imprimante %3 revient, éteignez-la et rallumez-la : elle ne reçoit aucune nouvelle page d'ici là</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Le fichier d'impression %1 était en route vers l'imprimante %2, qui n'est pas connectée : l'imprimante a gardé sa page sans l'imprimer, et la page sera terminée dès le retour de l'imprimante. Si l'imprimante reste absente %3 heures, le fichier est imprimé de nouveau</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Le fichier d'impression %1 n'a pas été imprimé : l'imprimante %3 a gardé sa page sans l'imprimer, puis est restée absente ou illisible pendant %2 heures. Il est imprimé de nouveau. Quand l'imprimante %3 revient, éteignez-la et rallumez-la : elle ne reçoit aucune nouvelle page d'ici là</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Le fichier d'impression %1 n'a pas été imprimé : l'imprimante %2 ne garde plus sa page et son compteur n'a pas bougé. Il est imprimé de nouveau, une fois</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Le fichier d'impression %1 n'a pas été imprimé : l'imprimante %2 a gardé sa page sans l'imprimer et ne la garde plus (ce qui a fait bouger son compteur entre-temps, ce sont ses propres impressions). Il est imprimé de nouveau, une fois</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>L'imprimante %1 est de retour et son compteur montre que le fichier d'impression %2 a été imprimé : il n'est pas imprimé de nouveau</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Impression en attente : l'imprimante %1 garde peut-être une page non imprimée et ne prend aucune page tant qu'elle n'a pas été éteinte et rallumée (format %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Une page du fichier d'impression %1 a peut-être été imprimée, et son décompte n'a pas pu être écrit (%2). Cette impression n'est pas refaite ; les autres impressions du fichier attendent que le décompte puisse être écrit</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>L'imprimante %1 est de retour et montre que le fichier d'impression %2 n'a pas été imprimé : elle ne contient aucune page et son compteur est là où il était avant cette page. Le fichier a été compté comme imprimé pendant l'absence de l'imprimante : imprimez-le à nouveau depuis sa copie dans %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>La commande d'impression du fichier %1 n'a pas atteint l'imprimante %2 après %n essai, et l'imprimante garde encore la page. Éteignez et rallumez l'imprimante %2 : le fichier est alors imprimé une fois, et l'imprimante ne reçoit aucune nouvelle page d'ici là</numerusform>
                <numerusform>La commande d'impression du fichier %1 n'a pas atteint l'imprimante %2 après %n essais, et l'imprimante garde encore la page. Éteignez et rallumez l'imprimante %2 : le fichier est alors imprimé une fois, et l'imprimante ne reçoit aucune nouvelle page d'ici là</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>La commande d'impression du fichier %1 n'a pas atteint l'imprimante %2 après au plus %n essai, et l'imprimante garde encore la page. Éteignez et rallumez l'imprimante %2 : le fichier est alors imprimé une fois, et l'imprimante ne reçoit aucune nouvelle page d'ici là</numerusform>
                <numerusform>La commande d'impression du fichier %1 n'a pas atteint l'imprimante %2 après au plus %n essais, et l'imprimante garde encore la page. Éteignez et rallumez l'imprimante %2 : le fichier est alors imprimé une fois, et l'imprimante ne reçoit aucune nouvelle page d'ici là</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>sa commande d'impression n'a pas atteint l'imprimante après %n essai, et l'imprimante n'indique pas si elle contient encore la page. Éteignez puis rallumez l'imprimante %2 pour qu'elle ne la contienne plus</numerusform>
                <numerusform>sa commande d'impression n'a pas atteint l'imprimante après %n essais, et l'imprimante n'indique pas si elle contient encore la page. Éteignez puis rallumez l'imprimante %2 pour qu'elle ne la contienne plus</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>sa commande d'impression n'a pas atteint l'imprimante après au plus %n essai, et l'imprimante n'indique pas si elle contient encore la page. Éteignez puis rallumez l'imprimante %2 pour qu'elle ne la contienne plus</numerusform>
                <numerusform>sa commande d'impression n'a pas atteint l'imprimante après au plus %n essais, et l'imprimante n'indique pas si elle contient encore la page. Éteignez puis rallumez l'imprimante %2 pour qu'elle ne la contienne plus</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>La liste des imprimantes bloquées n'a pas pu être écrite dans %1 (%2). Les imprimantes restent bloquées tant que la station fonctionne, et la liste est réécrite jusqu'à ce que l'écriture réussisse</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>La liste des imprimantes bloquées %1 n'a pas pu être lue (%2) ni mise de côté : elle reste telle quelle et aucune imprimante bloquée n'y est écrite avant le prochain démarrage. Éteignez puis rallumez chaque imprimante qui peut encore retenir une page non imprimée</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>La liste des imprimantes bloquées %1 n'a pas pu être lue (%2) et a été déplacée vers %3. Éteignez puis rallumez chaque imprimante qui peut encore retenir une page non imprimée</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>le compteur de l'imprimante a bougé alors qu'elle retenait la page sans l'imprimer : une impression de l'imprimante elle-même, ou la page elle-même imprimée en retard</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>le compteur de l'imprimante a augmenté après une lecture montrant qu'elle ne contenait rien et que son compteur était là où il était avant la page : une impression propre à l'imprimante, ou cette lecture était fausse</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Le fichier d'impression %1 attend : son enregistrement n'a pas pu être écrit (%2). Il est imprimé dès que l'enregistrement peut être écrit</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>sa commande d'impression n'a pas atteint l'imprimante après %1 essais, et l'imprimante n'indique pas si elle contient encore la page. Éteignez puis rallumez l'imprimante %2 pour qu'elle ne la contienne plus</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>L'imprimante %1 est de retour et montre que le fichier d'impression %2 n'a pas été imprimé : elle ne contient aucune page et son compteur est là où il était avant cette page. Le fichier a été compté comme imprimé pendant l'absence de l'imprimante : imprimez-le à nouveau depuis sa copie conservée</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>La commande d'impression du fichier %1 n'a pas atteint l'imprimante %2 après %3 essais, et l'imprimante garde encore la page. Éteignez et rallumez l'imprimante %2 : le fichier est alors imprimé une fois, et l'imprimante ne reçoit aucune nouvelle page d'ici là</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Le fichier d'impression %1 attend : son enregistrement n'a pas pu être écrit (%2). Il est imprimé dès que l'enregistrement peut être écrit</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>le compteur de l'imprimante a bougé alors qu'elle retenait la page sans l'imprimer : une impression de l'imprimante elle-même, ou la page elle-même imprimée en retard</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>La liste des imprimantes bloquées %1 n'a pas pu être lue (%2) et a été déplacée vers %3. Éteignez puis rallumez chaque imprimante qui peut encore retenir une page non imprimée</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>La liste des imprimantes bloquées %1 n'a pas pu être lue (%2) ni mise de côté : elle reste telle quelle et aucune imprimante bloquée n'y est écrite avant le prochain démarrage. Éteignez puis rallumez chaque imprimante qui peut encore retenir une page non imprimée</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>La liste des imprimantes bloquées n'a pas pu être écrite dans %1 (%2). Les imprimantes restent bloquées tant que la station fonctionne, et la liste est réécrite jusqu'à ce que l'écriture réussisse</translation>
        </message>
    </context>
</TS>
