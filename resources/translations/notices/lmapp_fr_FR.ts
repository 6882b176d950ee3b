<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Impression retirée de la file : le fichier image %1 n'existe plus (imprimante %2, format %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Impression en attente : le fichier de motif de %1 est manquant (imprimante %2, format %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Impression en attente : l'imprimante %1 n'est pas connectée (format %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Impression en attente : l'imprimante %1 ne propose pas le format %2 avec son support</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Impression en attente : l'imprimante %1 ne propose pas la finition %2 (format %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Impression en attente : l'imprimante %1 ne peut pas imprimer le format %2 sur son support</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>L'impression n'a pas pu être envoyée à l'imprimante %1 (format %2) ; elle sera réessayée</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Le fichier d'impression %1 n'a pas pu être composé pour l'imprimante %2 et a été retiré de la file d'impression ; il reste dans la file du dossier</translation>
        </message>
    </context>
</TS>
