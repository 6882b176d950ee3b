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
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en cours d'envoi à l'imprimante %2 lorsque la station s'est arrêtée et a peut-être été imprimé : cette impression n'est pas refaite, ses %3 autres impressions le sont. Le fichier est conservé dans %4 : réimprimez-le depuis cet endroit si la page manque</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Le fichier d'impression %1 était en cours d'envoi à l'imprimante %2 lorsque la station s'est arrêtée et a peut-être été imprimé : il n'est pas réimprimé. Il est conservé dans %3 : réimprimez-le depuis cet endroit si la page manque</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Le fichier d'impression recto verso %1 laissé dans la file par une exécution précédente n'est pas imprimé : le fichier de son autre face est absent. Il est conservé dans %2 : imprimez-le à la main avec son autre face</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Le fichier d'impression recto verso %1 laissé dans la file par une exécution précédente doit encore %2 impressions de plus que son autre face %3 ; elles ne sont pas imprimées seules. Il est conservé dans %4 : imprimez-les à la main avec leur autre face</translation>
        </message>
    </context>
</TS>
