<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Il file stampato %1 resta in %2 perché %3 e non è stato possibile contrassegnarlo come stampato (%4). Rimuovilo da lì: un avvio lo stamperebbe di nuovo</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 in %2 non viene stampato: è un collegamento simbolico il cui nome non è UTF-8 valido</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 in %2 non viene stampato: è un collegamento simbolico</translation>
        </message>
    </context>
</TS>
