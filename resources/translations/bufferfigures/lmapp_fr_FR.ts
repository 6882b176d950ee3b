<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Tampons libres : %1, son modèle en a %2 : éteignez-la et rallumez-la ; elle imprime dès qu'ils indiquent de nouveau %1 au repos</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Imprime avec son propre nombre de tampons, %1 (son modèle en a %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Les tampons d'impression libres de l'imprimante %1 indiquent %2 quand elle ne contient rien (au repos, rien ne lui a été envoyé), alors qu'une %3 en a %4. La station prend désormais %2 comme nombre propre de cette imprimante, même après un redémarrage, et imprime dessus : rien à faire</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Les tampons d'impression libres de l'imprimante %1 indiquent %2 alors que rien n'est en route vers elle, tandis qu'une %3 en a %4 quand elle ne contient rien. Elle ne reçoit aucune nouvelle page tant que la station ne peut pas savoir si elle contient une page non imprimée. Éteignez et rallumez l'imprimante %1 : s'ils indiquent de nouveau %2 au repos, la station prend %2 comme nombre propre de cette imprimante et imprime dessus</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Les nombres de tampons propres aux imprimantes %1 n'ont pu être ni lus (%2) ni mis de côté : le fichier reste tel quel et rien n'y est écrit jusqu'au prochain démarrage. Une imprimante dont les tampons diffèrent de ceux de son modèle prouve de nouveau son nombre</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Les nombres de tampons propres aux imprimantes %1 n'ont pas pu être lus (%2) et ont été déplacés vers %3. Une imprimante dont les tampons diffèrent de ceux de son modèle prouve de nouveau son nombre</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Les nombres de tampons propres aux imprimantes n'ont pas pu être écrits dans %1 (%2). Ils valent tant que la station tourne, et la liste est réécrite jusqu'à ce que cela réussisse</translation>
        </message>
    </context>
</TS>
