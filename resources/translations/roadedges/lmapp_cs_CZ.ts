<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Vytištěný soubor %1 zůstává v %2, protože %3, a nepodařilo se jej označit jako vytištěný (%4). Odstraňte jej odtud: při příštím spuštění by se vytiskl znovu</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 v %2 se netiskne: je to symbolický odkaz, jehož název není platné UTF-8</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 v %2 se netiskne: je to symbolický odkaz</translation>
        </message>
    </context>
</TS>
