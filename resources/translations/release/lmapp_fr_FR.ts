<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Ouverture de l'installateur de paquets...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>L'installateur a la mise à jour ; la station se ferme...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Le paquet n'a pas pu être conservé dans %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>La station continue de fonctionner. Pour installer la mise à jour, exécutez en root ou avec sudo :
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>L'installateur de paquets n'a pas encore répondu</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>La station continue de fonctionner. Si l'installateur s'ouvre, installez-y la mise à jour puis redémarrez la station. S'il ne s'ouvre pas, exécutez en root ou avec sudo :
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Les mises à jour ne sont pas configurées dans cette version</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 est introuvable sur le serveur de mises à jour</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Impossible d'établir une connexion sécurisée avec %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Hôte introuvable : %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>Le certificat de %1 n'est pas approuvé</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>Le serveur de mises à jour a répondu avec le statut HTTP %1</translation>
        </message>
    </context>
</TS>
