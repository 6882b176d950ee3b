<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>El archivo %1 se ha preparado para imprimir, pero no se ha podido borrar de la carpeta vigilada %2 ni devolver a su sitio: está allí como archivo oculto %3 hasta que se pueda borrar, a más tardar en el próximo inicio. No se imprime otra vez</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>El archivo oculto %1 de la carpeta vigilada %2 es una foto que una ejecución anterior estaba liberando, y no queda ningún archivo de impresión de ella; no se ha podido devolver a su sitio: cámbiele el nombre para imprimirla</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>El archivo oculto %1 de la carpeta vigilada %2 es una foto que una ejecución anterior estaba liberando, y no queda ningún archivo de impresión de ella; se ha devuelto como %3 y se imprime</translation>
        </message>
    </context>
</TS>
