<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Une mise à jour du micrologiciel est déjà en cours</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Vérifiez votre connexion Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Téléchargement terminé. Voulez-vous mettre à jour le micrologiciel ?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Impossible de télécharger le micrologiciel</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Impossible d’obtenir les informations sur le dernier micrologiciel</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Impossible de mettre à jour le micrologiciel</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Micrologiciel mis à jour</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Aucune mise à jour du micrologiciel n’est proposée pour cette imprimante</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Impossible de créer un dossier temporaire privé</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>N’éteignez pas l’imprimante pendant la mise à jour du micrologiciel</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Le micrologiciel est déjà à jour</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Le paquet du micrologiciel a été refusé ; rien n’a été écrit</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>L’imprimante doit être inactive pour effectuer la mise à jour</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Le serveur de mise à jour n’a indiqué aucune archive de micrologiciel valide</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Attendez qu’elle soit terminée</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>L’imprimante n’est plus connectée</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>inconnue</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Vérifiez votre connexion Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Téléchargement terminé. Voulez-vous mettre à jour le logiciel maintenant ?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Impossible de télécharger la mise à jour</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Impossible d’obtenir les informations sur la dernière version du logiciel</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Impossible de créer un dossier temporaire privé</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Le logiciel est déjà à jour</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>La station continue de fonctionner ; la mise à jour reste prête</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>L’archive de mise à jour ne contient aucun paquet "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Impossible de transmettre la mise à jour à l’installateur de paquets</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Le paquet de mise à jour a été refusé ; rien n’a été installé</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Le serveur de mise à jour n’a indiqué aucune archive de mise à jour valide</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Le logiciel va se fermer</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Un dossier portant ce nom existe déjà</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Impossible de créer un dossier privé pour l’importation</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Rien à exporter</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Impossible de mettre l’archive en place</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Impossible de décompresser l’archive (elle contient peut-être des liens)</translation>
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
            <source>The folder "%1" does not exist</source>
            <translation>Le dossier "%1" n’existe pas</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Le programme zip a échoué</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Le dossier "%1" ne peut pas être exporté : %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Aucune clé publique n’est configurée pour vérifier le paquet</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>La clé publique configurée n’est pas valide</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Impossible de lire le paquet</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Impossible de vérifier la signature du paquet</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>La signature du paquet ne correspond pas</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>La signature du paquet est absente ou mal formée</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Le contenu du paquet ne correspond pas à sa signature</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Le paquet du micrologiciel ne contient pas son fichier de micrologiciel</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Le paquet du micrologiciel ne contient pas le fichier de données couleur "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Le paquet du micrologiciel n’indique aucun fichier de micrologiciel</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Impossible de décompresser le paquet</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Le paquet est signé pour le dossier "%1", pas pour "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Le paquet est signé en version %1, mais le serveur de mise à jour a annoncé la version %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>La version %1 du paquet n'est pas plus récente que la version installée %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Le serveur a envoyé plus que les %1 octets autorisés pour ce fichier ; le téléchargement a été annulé</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Le serveur a annoncé %1 octets, plus que les %2 octets autorisés pour ce fichier ; le téléchargement a été annulé</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Le téléchargement est bloqué : aucune donnée depuis %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Le serveur de mise à jour "%1" est refusé : les mises à jour ne sont acceptées que par https://</translation>
        </message>
    </context>
</TS>
