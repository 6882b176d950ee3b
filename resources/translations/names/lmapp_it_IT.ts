<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Il nome della foto %1 in %2 non è UTF-8 valido: è stata rinominata %3 per poterla stampare</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>La foto %1 in %2 non viene stampata: il suo nome non è UTF-8 valido e non è stato possibile rinominarla (%3); rinominala per stamparla</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>il nome del suo file di stampa è troppo lungo per il file system (dagli un nome più corto)</translation>
        </message>
    </context>
</TS>
