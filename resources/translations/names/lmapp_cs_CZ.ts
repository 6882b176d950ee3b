<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Název fotografie %1 v %2 není platné UTF-8: byla přejmenována na %3, aby ji bylo možné vytisknout</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Fotografie %1 v %2 se netiskne: její název není platné UTF-8 a nelze ji přejmenovat (%3); pro tisk ji přejmenujte</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>název jeho tiskového souboru je pro souborový systém příliš dlouhý (dejte mu kratší název)</translation>
        </message>
    </context>
</TS>
