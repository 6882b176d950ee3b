<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Ya hay una actualización del firmware en curso</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Compruebe su conexión a Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Descarga completada. ¿Desea actualizar el firmware?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>No se ha podido descargar el firmware</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>No se ha podido obtener la información del último firmware</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>No se ha podido actualizar el firmware</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware actualizado</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>No hay actualizaciones de firmware para esta impresora</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>No se ha podido crear una carpeta temporal privada</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>No apague la impresora mientras se actualiza el firmware</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>El firmware ya está actualizado</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Se ha rechazado el paquete de firmware; no se ha grabado nada</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>La impresora debe estar inactiva para realizar la actualización</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>El servidor de actualizaciones no ha indicado ningún archivo de firmware válido</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Espere a que termine</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>La impresora ya no está conectada</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>desconocida</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Compruebe su conexión a Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Descarga completada. ¿Desea actualizar el programa ahora?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>No se ha podido descargar la actualización</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>No se ha podido obtener la información de la última versión del programa</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>No se ha podido crear una carpeta temporal privada</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>El programa ya está actualizado</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>La estación sigue funcionando; la actualización queda preparada</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>El archivo de actualización no contiene el paquete "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>No se ha podido pasar la actualización al instalador de paquetes</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Se ha rechazado el paquete de actualización; no se ha instalado nada</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>El servidor de actualizaciones no ha indicado ningún archivo de actualización válido</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>El programa se cerrará</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Ya existe una carpeta con ese nombre</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>No se ha podido crear una carpeta privada para la importación</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>No hay nada que exportar</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>No se ha podido colocar el archivo comprimido en su sitio</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>No se ha podido descomprimir el archivo (puede contener enlaces)</translation>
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
            <source>The folder "%1" does not exist</source>
            <translation>La carpeta "%1" no existe</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Ha fallado el programa zip</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>No se puede exportar la carpeta "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>No hay ninguna clave pública configurada para comprobar el paquete</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>La clave pública configurada no es válida</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>No se ha podido leer el paquete</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>No se ha podido comprobar la firma del paquete</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>La firma del paquete no coincide</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>La firma del paquete falta o está mal formada</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>El contenido del paquete no coincide con su firma</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>El paquete de firmware no contiene su archivo de firmware</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>El paquete de firmware no contiene el archivo de datos de color "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>El paquete de firmware no indica ningún archivo de firmware</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>No se ha podido descomprimir el paquete</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>El paquete está firmado para la carpeta "%1", no para "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>El paquete está firmado como versión %1, pero el servidor de actualizaciones anunció la versión %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>La versión %1 del paquete no es más reciente que la versión instalada %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>El servidor envió más de los %1 bytes permitidos para este archivo; la descarga se canceló</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>El servidor anunció %1 bytes, más de los %2 bytes permitidos para este archivo; la descarga se canceló</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>La descarga se detuvo: sin datos durante %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Se rechaza el servidor de actualizaciones "%1": las actualizaciones solo se aceptan por https://</translation>
        </message>
    </context>
</TS>
