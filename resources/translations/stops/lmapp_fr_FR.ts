<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Le fichier d'impression %1 laissé dans la file d'attente par une exécution précédente a été supprimé : sa photo %2 est toujours dans le dossier surveillé et est imprimée à partir de là</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Le fichier d'impression recto verso %1 laissé dans la file par une exécution précédente n'est pas imprimé : le fichier de son autre face est absent. Il est conservé dans %2 : imprimez-le à la main avec son autre face</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Le fichier d'impression recto verso %1 laissé dans la file par une exécution précédente doit encore %2 impressions de plus que son autre face %3 ; elles ne sont pas imprimées seules. Il est conservé dans %4 : imprimez-les à la main avec leur autre face</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Le fichier imprimé %1 dans %2 n'a pas pu être marqué pour l'archivage avant l'arrêt : archivez-le à la main depuis cet endroit</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>La liste des photos conservées dans leurs dossiers surveillés, %1, n'a pas pu être écrite avant l'arrêt (%2). Le fichier imprimé %3 a maintenant été supprimé du dossier surveillé %4, afin qu'il ne soit pas imprimé à nouveau</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>La liste des photos conservées dans leurs dossiers surveillés, %1, n'a pas pu être écrite avant l'arrêt (%2). Le fichier imprimé %3 est toujours dans le dossier surveillé %4 : retirez-le de là avant le prochain démarrage, sinon il sera imprimé à nouveau</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en cours d'envoi à l'imprimante %2 lorsque la station s'est arrêtée et a peut-être été imprimé : cette impression n'est pas refaite, ses %3 autres impressions le sont. Le fichier est conservé dans %4 : réimprimez-le depuis cet endroit si la page manque</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en cours d'envoi à l'imprimante %2 lorsque la station s'est arrêtée et a peut-être été imprimé : il n'est pas réimprimé. Il est conservé dans %3 : réimprimez-le depuis cet endroit si la page manque</translation>
        </message>
    </context>
</TS>
