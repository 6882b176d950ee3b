<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Impresión retirada de la cola: el archivo de imagen %1 ya no existe (impresora %2, formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Impresión en espera: falta el archivo de patrón de %1 (impresora %2, formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Impresión en espera: la impresora %1 no está conectada (formato %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Impresión en espera: la impresora %1 no ofrece el formato %2 con su soporte</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Impresión en espera: la impresora %1 no ofrece el acabado %2 (formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Impresión en espera: la impresora %1 no puede imprimir el formato %2 en su soporte</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>No se ha podido enviar la impresión a la impresora %1 (formato %2); se volverá a intentar</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>El archivo de impresión %1 no se ha podido componer para la impresora %2 y se ha retirado de la cola de impresión; sigue en la cola de la carpeta</translation>
        </message>
    </context>
</TS>
