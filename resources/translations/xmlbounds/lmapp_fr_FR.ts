<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (ligne %2, colonne %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Une déclaration de type de document n’est pas acceptée.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Un élément était attendu.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>L’élément « %1 » a plus de %2 attributs.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>L’élément « %1 » contient plus de %2 éléments.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>L’élément « %1 » contient l’élément « %2 » ; une valeur ne contient que du texte.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>L’entité « %1 » n’est pas acceptée.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Le texte ne contient aucun élément XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>« %1 » se trouve à la place de « Border »</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>« %1 » se trouve à la place de « Borders »</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Le fichier de cadres %1 ne peut pas être lu (%2) ; il a été conservé sous %3 et le format n’a aucun cadre jusqu’à ce qu’ils soient ajoutés à nouveau</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Le fichier de cadres %1 ne peut pas être lu (%2) ; le format n’a aucun cadre et le fichier n’a pas pu être mis de côté : le prochain enregistrement des cadres de ce format le remplacera</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>il contient une déclaration de type de document ou une entité</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>il dépasse %1 Kio</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>il contient plus de %1 cadres</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>il ne contient aucun élément « Borders »</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>ce n’est pas un fichier ordinaire lisible : %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Un fichier de cadres de l’archive ne peut pas être lu : %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Le fichier de réglages de l’archive n’est pas un fichier de réglages de cette station : %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>Ce format a déjà %1 cadres et motifs, le maximum qu’il peut contenir. Supprimez-en un pour en ajouter un autre.</translation>
        </message>
    </context>
</TS>
