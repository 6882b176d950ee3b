<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>O ficheiro impresso %1 permanece em %2 porque %3, e não foi possível marcá-lo como impresso (%4). Retire-o de lá: um arranque voltaria a imprimi-lo</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 em %2 não é impresso: é uma ligação simbólica cujo nome não é UTF-8 válido</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 em %2 não é impresso: é uma ligação simbólica</translation>
        </message>
    </context>
</TS>
