<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Une autre station (processus %1) fonctionne déjà sur le dossier %2 ; celle-ci ne démarre pas, afin qu’aucune photo ne soit imprimée deux fois</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Impossible de supprimer le fichier %1 du dossier surveillé %2 (lecture seule ?) ; il a été préparé pour l’impression et n’est pas réimprimé tant qu’il reste inchangé</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Le fichier %1 a changé pendant sa préparation pour l’impression ; la version lue est imprimée et la nouvelle est préparée à nouveau</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Le fichier %1 n’a pas pu être préparé pour l’impression : %2 ; une nouvelle tentative aura lieu</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Le fichier %1 n’a pas pu être imprimé : %2 ; il reste dans son dossier</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Le dossier %1 est absent et n’a pas pu être recréé ; aucune photo n’est prise en charge tant qu’il n’existe pas</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Le dossier %1 était absent et a été recréé</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Le fichier d’impression %1 dans la file est endommagé ou incomplet et a été déplacé vers %2 ; il n’est pas imprimé</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Le fichier d’impression %1 dans la file est endommagé ou incomplet ; il n’est pas imprimé</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Le dossier surveillé %1 est absent et n’a pas pu être recréé</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Le dossier surveillé %1 était absent et a été recréé</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>la préparation pour l’impression a échoué</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>ce n’est pas une image</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>son format d’image n’est pas pris en charge</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>son fichier d’impression n’a pas pu être écrit (le disque est-il plein ?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>le fichier est vide</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>l’image est endommagée</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>l’image est encore incomplète après %1 secondes</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>l’image est trop grande pour être décodée dans %1 Mo</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Le fichier %1 ne peut pas être supprimé du dossier surveillé %2 (lecture seule ?) ; il a été préparé pour l'impression. La liste des photos à ne pas imprimer à nouveau, %3, n'a pas pu être écrite (%4) ; elle est réessayée tant que la station fonctionne. Si la station s'arrête avant qu'elle soit écrite, retirez d'abord le fichier du dossier surveillé, sinon il est imprimé à nouveau</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>La liste des photos conservées dans leurs dossiers surveillés, %1, a pu être écrite : elles ne sont pas imprimées à nouveau tant qu'elles ne changent pas</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Le fichier imprimé %1 reste dans %2 car %3 ; il est marqué comme imprimé et n’est pas réimprimé</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Le fichier imprimé %1 a été déplacé vers %2 car %3 ; il n’est pas réimprimé</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>il n’a pas pu être archivé</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>il n’a pas pu être supprimé</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Le fichier imprimé %1 dans %2 a pu être marqué : il est archivé au prochain démarrage</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Le fichier imprimé %1 a été déplacé vers %2 car il n'a pas pu être archivé ; il n'est pas imprimé à nouveau. Sa marque pour l'archivage au prochain démarrage n'a pas pu être écrite (%3) ; elle est réessayée tant que la station fonctionne. Si la station s'arrête avant, archivez le fichier à la main depuis cet endroit</translation>
        </message>
    </context>
</TS>
