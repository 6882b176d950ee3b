<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>El archivo %1 en %2 no se ha movido a %3, la carpeta de su tamaño de impresión desde que cambió la unidad de medida, porque allí hay un archivo con ese nombre; muévalo allí con otro nombre para imprimirlo</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>El archivo %1 en %2 no se ha podido mover a %3, la carpeta de su tamaño de impresión desde que cambió la unidad de medida; muévalo allí para imprimirlo</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>La unidad de medida ha cambiado: %n archivo de %1 se ha movido a %2, ahora la carpeta de su tamaño de impresión</numerusform>
                <numerusform>La unidad de medida ha cambiado: %n archivos de %1 se han movido a %2, ahora la carpeta de su tamaño de impresión</numerusform>
            </translation>
        </message>
    </context>
</TS>
