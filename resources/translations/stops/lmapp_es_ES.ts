<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Se ha eliminado el archivo de impresión %1 que una ejecución anterior dejó en la cola: su foto %2 sigue en la carpeta vigilada y se imprime desde allí</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>El archivo de impresión dúplex %1 que una ejecución anterior dejó en la cola no se imprime: falta el archivo de su otra cara. Se conserva en %2: imprímalo a mano con su otra cara</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Al archivo de impresión dúplex %1 que una ejecución anterior dejó en la cola le quedan %2 impresiones más que a su otra cara %3; no se imprimen solas. Se conserva en %4: imprímalas a mano con su otra cara</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>El archivo impreso %1 en %2 no se pudo marcar para archivarlo antes de la parada: archívelo a mano desde allí</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>La lista de fotos conservadas en sus carpetas vigiladas, %1, no se pudo escribir antes de la parada (%2). El archivo impreso %3 se ha eliminado ahora de la carpeta vigilada %4 para que no se vuelva a imprimir</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>La lista de fotos conservadas en sus carpetas vigiladas, %1, no se pudo escribir antes de la parada (%2). El archivo impreso %3 sigue en la carpeta vigilada %4: retírelo de allí antes del próximo inicio o se volverá a imprimir</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 se estaba enviando a la impresora %2 cuando la estación se detuvo y puede que se haya impreso: esa impresión no se repite, sus otras %3 impresiones sí. El archivo se guarda en %4: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 se estaba enviando a la impresora %2 cuando la estación se detuvo y puede que se haya impreso: no se vuelve a imprimir. Se guarda en %3: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
    </context>
</TS>
