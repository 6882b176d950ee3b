<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>The download did not end within %1; it was cancelled</source>
            <translation>Le téléchargement ne s’est pas terminé en %1 ; il a été annulé</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Le téléchargement était trop lent : %1 octets en %2, moins que les %3 octets par seconde requis ; il a été annulé</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Rien à compresser</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Un dossier portant ce nom existe déjà</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Aucun fichier journal ne tient dans une archive de %1 Mio</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Impossible de mettre l’archive en place</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Impossible d’écrire l’archive dans ce dossier</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Le dossier de l’archive n’existe pas</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Impossible de définir les droits d’accès de l’archive</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Les %1 derniers jours ont été exportés ; les journaux plus anciens n’y tenaient pas (au plus %2 Mio, %3 fichiers)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Le programme zip a échoué : %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Il n’y a encore aucun fichier journal</translation>
        </message>
    </context>
</TS>
