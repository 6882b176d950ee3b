<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Impossibile estrarre l'archivio</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Un nome di file contiene un a capo</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>L'archivio contiene %1 voci, più delle %2 consentite</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Impossibile leggere le voci dell'archivio</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>L'archivio contiene un collegamento simbolico: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Impossibile leggere la dimensione del contenuto dell'archivio</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>L'archivio decompresso occupa %1 byte, più dei %2 consentiti</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>L'archivio è stato rifiutato durante l'estrazione: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>L'archivio è stato rifiutato: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>L'archivio contiene una voce esterna alla sua cartella: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Il file non è un archivio ZIP leggibile</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Il programma zip non è riuscito</translation>
        </message>
    </context>
</TS>
