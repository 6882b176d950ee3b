<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>El archivo de impresión %1 no se imprime por ahora: no se pudo escribir su registro (%2). Espera y se imprimirá cuando el registro se pueda escribir</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Una página del archivo de impresión %1 se imprimió, pero su recuento no se pudo escribir (%2). Esa impresión no se repite; las demás impresiones del archivo esperan hasta que se pueda escribir el recuento</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>El archivo de impresión %1 que una ejecución anterior dejó en la cola no se imprime: puede proceder de cualquiera de las fotos %2, que se imprimen desde la carpeta vigilada. Se conserva en %3</translation>
        </message>
    </context>
</TS>
