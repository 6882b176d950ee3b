<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>%1 min</source>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 s</translation>
        </message>
        <message>
            <source>The download did not end within %1; it was cancelled</source>
            <translation>La descarga no terminó en %1; se ha cancelado</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>La descarga era demasiado lenta: %1 bytes en %2, menos de los %3 bytes por segundo necesarios; se ha cancelado</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>No hay nada que empaquetar</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Ya existe una carpeta con ese nombre</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Ningún archivo de registro cabe en un archivo comprimido de %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>No se ha podido colocar el archivo comprimido en su sitio</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>No se ha podido escribir el archivo comprimido en esa carpeta</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>La carpeta del archivo comprimido no existe</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>No se han podido establecer los permisos del archivo comprimido</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Se exportaron los últimos %1 días; los registros más antiguos no cabían (como máximo %2 MiB, %3 archivos)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Ha fallado el programa zip: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Aún no hay archivos de registro</translation>
        </message>
    </context>
</TS>
