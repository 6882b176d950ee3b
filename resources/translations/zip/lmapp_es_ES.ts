<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>No se ha podido descomprimir el archivo</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Un nombre de archivo contiene un salto de línea</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>El archivo comprimido contiene %1 entradas, más de las %2 permitidas</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>No se pueden leer las entradas del archivo comprimido</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>El archivo comprimido contiene un enlace simbólico: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>No se puede leer el tamaño del contenido del archivo comprimido</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>El contenido del archivo comprimido ocupa %1 bytes, más de los %2 permitidos</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>El archivo comprimido se ha rechazado durante la descompresión: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>El archivo comprimido se ha rechazado: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>El archivo comprimido contiene una entrada fuera de su carpeta: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>El archivo no es un archivo ZIP legible</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Ha fallado el programa zip</translation>
        </message>
    </context>
</TS>
