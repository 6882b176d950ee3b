<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 iba hacia la impresora %2 y puede que se haya impreso: la impresora no pudo indicarlo. Esa impresión no se repite. El archivo se guarda en %3: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 iba camino de la impresora %2 y puede que se haya impreso: %3. Esa impresión no se repite. El archivo se guarda en %4: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>El archivo de impresión %1 iba camino de la impresora %2, que no está conectada: la página espera a esa impresora, y su contador decide si se imprimió cuando vuelva. Si la impresora sigue ausente %3 horas, el archivo se guarda en %4 y cuenta como impreso</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>su orden de impresión no llegó a la impresora tras %1 intentos, y puede que la impresora aún tenga la página. Apague y encienda la impresora %2: no recibe ninguna página nueva mientras pueda tenerla</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>la impresora no se volvió a conectar en %1 horas</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>no se pudo leer el contador de la impresora</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>el contador de la impresora creció en otra cantidad que la que cuenta esta página (una impresión propia de la impresora, o un atasco que contó)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>el contador de la impresora retrocedió</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Apáguela y enciéndala: puede que aún tenga una página que no se imprimió, y hasta entonces no recibe páginas nuevas</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>El archivo de impresión %1 espera: no se pudo escribir su registro (%2). Se imprime en cuanto se pueda escribir el registro</translation>
        </message>
    </context>
</TS>
