<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>El nombre de la foto %1 en %2 no es UTF-8 válido: se ha renombrado como %3 para poder imprimirla</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>La foto %1 en %2 no se imprime: su nombre no es UTF-8 válido y no se ha podido renombrar (%3); cámbiele el nombre para imprimirla</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>el nombre de su archivo de impresión es demasiado largo para el sistema de archivos (dele un nombre más corto)</translation>
        </message>
    </context>
</TS>
