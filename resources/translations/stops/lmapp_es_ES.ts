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
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 se estaba enviando a la impresora %2 cuando la estación se detuvo y puede que se haya impreso: esa impresión no se repite, sus otras %3 impresiones sí. El archivo se guarda en %4: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 se estaba enviando a la impresora %2 cuando la estación se detuvo y puede que se haya impreso: no se vuelve a imprimir. Se guarda en %3: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
    </context>
</TS>
