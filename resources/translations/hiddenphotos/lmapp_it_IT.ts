<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Il file %1 è stato preparato per la stampa ma non è stato possibile né eliminarlo dalla cartella monitorata %2 né rimetterlo al suo posto: si trova lì come file nascosto %3 finché non potrà essere eliminato, al più tardi al prossimo avvio. Non viene stampato di nuovo</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Il file nascosto %1 nella cartella monitorata %2 è una foto che un'esecuzione precedente stava rilasciando, e non ne resta alcun file di stampa; non è stato possibile rimetterla al suo posto: rinominala per stamparla</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Il file nascosto %1 nella cartella monitorata %2 è una foto che un'esecuzione precedente stava rilasciando, e non ne resta alcun file di stampa; è stata rimessa al suo posto come %3 e viene stampata</translation>
        </message>
    </context>
</TS>
