<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>avec lui, les fichiers de cadres des formats dépasseraient %1 Mio au total, le maximum que la station lit</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>avec lui, les formats auraient plus de %1 cadres et motifs au total, le maximum que la station lit</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>L’élément « %1 » a l’attribut « %2 », que la station n’écrit jamais.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>L’élément « %1 » contient « %2 » plus d’une fois.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>L’élément « %1 » contient « %2 », que la station n’y écrit jamais.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>Les formats ont déjà %1 cadres et motifs au total, le maximum que la station peut contenir. Supprimez-en un de n’importe quel format pour en ajouter un autre.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>Une importation de paramètres interrompue a été annulée au démarrage : l’ancien dossier « %1 » est de retour dans le référentiel, et le dossier qui était à sa place a été conservé sous %2, car la station ne peut pas savoir si l’importation l’a créé. Examinez-le et supprimez-le s’il n’est pas utile.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>%1 fichiers dont le nom contient des caractères de contrôle ou n’est pas de l’UTF-8 valide ont été omis : aucun journal ne porte un tel nom</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>La liste des liens symboliques déjà signalés, %1, ne peut pas être lue (%2) et n'a pas pu être mise de côté (%3) : les liens symboliques présents dans les dossiers surveillés ne sont pas imprimés et ne sont plus nommés un par un</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>La liste des liens symboliques déjà signalés, %1, ne peut pas être lue (%2) ; elle a été conservée sous le nom %3 : les liens symboliques présents dans les dossiers surveillés ne sont pas imprimés et ne sont plus nommés un par un</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>Les dossiers surveillés contiennent plus de %L1 liens symboliques : aucun n'est imprimé, et les liens au-delà des %L1 premiers ne sont pas nommés un par un</translation>
        </message>
    </context>
</TS>
