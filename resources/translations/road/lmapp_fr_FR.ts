<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Le fichier d'impression %1 n'est pas imprimé pour l'instant : son enregistrement n'a pas pu être écrit (%2). Il attend et sera imprimé dès que l'enregistrement pourra être écrit</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Une page du fichier d'impression %1 a été imprimée, mais son décompte n'a pas pu être écrit (%2). Cette impression n'est pas refaite ; les autres impressions du fichier attendent que le décompte puisse être écrit</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Le fichier d'impression %1 laissé dans la file par une exécution précédente n'est pas imprimé : il peut provenir de n'importe laquelle des photos %2, qui s'impriment depuis le dossier surveillé. Il est conservé dans %3</translation>
        </message>
    </context>
</TS>
