<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>AboutSettingTab</name>
        <message>
            <source>Opening the package installer...</source>
            <translation>A abrir o instalador de pacotes...</translation>
        </message>
        <message>
            <source>The installer has the update; the station is closing...</source>
            <translation>O instalador tem a atualização; a estação vai fechar...</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The package could not be kept in %1</source>
            <translation>Não foi possível guardar o pacote em %1</translation>
        </message>
        <message>
            <source>The station keeps running. To install the update, run as root or with sudo:
apt-get install %1</source>
            <translation>A estação continua a funcionar. Para instalar a atualização, execute como root ou com sudo:
apt-get install %1</translation>
        </message>
        <message>
            <source>The package installer has not answered yet</source>
            <translation>O instalador de pacotes ainda não respondeu</translation>
        </message>
        <message>
            <source>The station keeps running. If the installer opens, install the update there and start the station again. If it does not open, run as root or with sudo:
apt-get install %1</source>
            <translation>A estação continua a funcionar. Se o instalador abrir, instale lá a atualização e volte a iniciar a estação. Se não abrir, execute como root ou com sudo:
apt-get install %1</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>Updates are not set up in this build</source>
            <translation>As atualizações não estão configuradas nesta compilação</translation>
        </message>
    </context>
    <context>
        <name>UpdateFetchFailure</name>
        <message>
            <source>%1 was not found on the update server</source>
            <translation>%1 não foi encontrado no servidor de atualizações</translation>
        </message>
        <message>
            <source>A secure connection to %1 could not be made</source>
            <translation>Não foi possível estabelecer uma ligação segura a %1</translation>
        </message>
        <message>
            <source>Host not found: %1</source>
            <translation>Anfitrião não encontrado: %1</translation>
        </message>
        <message>
            <source>The certificate of %1 is not trusted</source>
            <translation>O certificado de %1 não é fidedigno</translation>
        </message>
        <message>
            <source>The update server answered with HTTP status %1</source>
            <translation>O servidor de atualizações respondeu com o estado HTTP %1</translation>
        </message>
    </context>
</TS>
