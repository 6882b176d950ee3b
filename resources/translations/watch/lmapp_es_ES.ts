<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Otra estación (proceso %1) ya está funcionando en la carpeta %2; esta no se inicia para que ninguna foto se imprima dos veces</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>No se puede eliminar el archivo %1 de la carpeta vigilada %2 (¿solo lectura?); se ha preparado para imprimir y no se vuelve a imprimir mientras no cambie</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>El archivo %1 ha cambiado mientras se preparaba para imprimir; se imprime la versión leída y la nueva se vuelve a preparar</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>No se ha podido preparar el archivo %1 para imprimir: %2; se volverá a intentar</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>No se ha podido imprimir el archivo %1: %2; permanece en su carpeta</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>La carpeta %1 no existe y no se ha podido volver a crear; no se toma ninguna foto hasta que exista</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>La carpeta %1 no existía y se ha vuelto a crear</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>El archivo de impresión %1 de la cola está dañado o incompleto y se ha movido a %2; no se imprime</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>El archivo de impresión %1 de la cola está dañado o incompleto; no se imprime</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>La carpeta vigilada %1 no existe y no se ha podido volver a crear</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>La carpeta vigilada %1 no existía y se ha vuelto a crear</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>no se ha podido preparar para imprimir</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>no es una imagen</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>su formato de imagen no es compatible</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>no se ha podido escribir su archivo de impresión (¿está lleno el disco?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>el archivo está vacío</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>la imagen está dañada</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>la imagen sigue incompleta después de %1 segundos</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>la imagen es demasiado grande para descodificarla en %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>El archivo %1 no se puede eliminar de la carpeta vigilada %2 (¿solo lectura?); se ha preparado para imprimir. La lista de fotos que no deben imprimirse de nuevo, %3, no se pudo escribir (%4); se vuelve a intentar mientras la estación funcione. Si la estación se detiene antes de escribirla, retire primero el archivo de la carpeta vigilada o se imprimirá de nuevo</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>La lista de fotos conservadas en sus carpetas vigiladas, %1, ya se ha podido escribir: no se vuelven a imprimir mientras no cambien</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>El archivo impreso %1 permanece en %2 porque %3; está marcado como impreso y no se vuelve a imprimir</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>El archivo impreso %1 se ha movido a %2 porque %3; no se vuelve a imprimir</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>no se ha podido archivar</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>no se ha podido eliminar</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>El archivo impreso %1 en %2 ya se ha podido marcar: se archiva en el próximo inicio</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>El archivo impreso %1 se movió a %2 porque no se pudo archivar; no se vuelve a imprimir. Su marca para archivarlo en el próximo inicio no se pudo escribir (%3); se vuelve a intentar mientras la estación funcione. Si la estación se detiene antes, archive el archivo a mano desde allí</translation>
        </message>
    </context>
</TS>
