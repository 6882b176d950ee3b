<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>El archivo impreso %1 permanece en %2 porque %3, y no se pudo marcar como impreso (%4). Quítelo de allí: un inicio lo imprimiría de nuevo</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link whose name is not valid UTF-8</source>
            <translation>%1 en %2 no se imprime: es un enlace simbólico cuyo nombre no es UTF-8 válido</translation>
        </message>
        <message>
            <source>%1 in %2 is not printed: it is a symbolic link</source>
            <translation>%1 en %2 no se imprime: es un enlace simbólico</translation>
        </message>
    </context>
</TS>
