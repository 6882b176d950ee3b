<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>Abriendo el instalador de paquetes...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>El instalador tiene la actualización; la estación se cierra...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>No se pudo guardar el paquete en %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>La estación sigue funcionando. Para instalar la actualización, ejecute como root o con sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>El instalador de paquetes aún no ha respondido</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>La estación sigue funcionando. Si se abre el instalador, instale allí la actualización y vuelva a iniciar la estación. Si no se abre, ejecute como root o con sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>Las actualizaciones no están configuradas en esta versión</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 no se encontró en el servidor de actualizaciones</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>No se pudo establecer una conexión segura con %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Host no encontrado: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>El certificado de %1 no es de confianza</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>El servidor de actualizaciones respondió con el estado HTTP %1</translation>
        </message>
    </context>
</TS>
