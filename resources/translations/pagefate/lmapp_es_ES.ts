<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 iba hacia la impresora %2 y puede que se haya impreso: la impresora no pudo indicarlo. Esa impresión no se repite. El archivo se guarda en %3: vuelva a imprimirlo desde allí si falta la página</translation>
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
