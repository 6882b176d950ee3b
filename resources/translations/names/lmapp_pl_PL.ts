<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Nazwa zdjęcia %1 w %2 nie jest poprawnym UTF-8: zmieniono ją na %3, aby można je było wydrukować</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Zdjęcie %1 w %2 nie zostanie wydrukowane: jego nazwa nie jest poprawnym UTF-8 i nie udało się jej zmienić (%3); zmień jego nazwę, aby je wydrukować</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>nazwa jego pliku wydruku jest za długa dla systemu plików (nadaj mu krótszą nazwę)</translation>
        </message>
    </context>
</TS>
