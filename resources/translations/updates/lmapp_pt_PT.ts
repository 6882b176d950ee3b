<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Já está em curso uma atualização do firmware</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Verifique a sua ligação à Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Transferência concluída. Pretende atualizar o firmware?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Não foi possível transferir o firmware</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Não foi possível obter as informações do firmware mais recente</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Não foi possível atualizar o firmware</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware atualizado</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Não há atualizações de firmware para esta impressora</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Não foi possível criar uma pasta temporária privada</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Não desligue a impressora durante a atualização do firmware</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>O firmware já está atualizado</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>O pacote de firmware foi recusado; nada foi gravado</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>A impressora tem de estar inativa para efetuar a atualização</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>O servidor de atualizações não indicou nenhum arquivo de firmware válido</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Aguarde até terminar</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>A impressora já não está ligada</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>desconhecida</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Verifique a sua ligação à Internet</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Transferência concluída. Pretende atualizar o software agora?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Não foi possível transferir a atualização</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Não foi possível obter as informações do software mais recente</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Não foi possível criar uma pasta temporária privada</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>O software já está atualizado</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>A estação continua a funcionar; a atualização fica pronta</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>O arquivo de atualização não contém o pacote "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Não foi possível entregar a atualização ao instalador de pacotes</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>O pacote de atualização foi recusado; nada foi instalado</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>O servidor de atualizações não indicou nenhum arquivo de atualização válido</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>O software será fechado</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Já existe uma pasta com esse nome</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Não foi possível criar uma pasta privada para a importação</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Nada para exportar</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Não foi possível colocar o arquivo no seu lugar</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Não foi possível extrair o arquivo (pode conter ligações)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Não foi possível escrever o arquivo nessa pasta</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>A pasta do arquivo não existe</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Não foi possível definir as permissões do arquivo</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>A pasta "%1" não existe</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>O programa zip falhou</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Não é possível exportar a pasta "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Não está configurada nenhuma chave pública para verificar o pacote</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>A chave pública configurada não é válida</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Não foi possível ler o pacote</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Não foi possível verificar a assinatura do pacote</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>A assinatura do pacote não corresponde</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>A assinatura do pacote está em falta ou mal formada</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>O conteúdo do pacote não corresponde à sua assinatura</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>O pacote de firmware não contém o seu ficheiro de firmware</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>O pacote de firmware não contém o ficheiro de dados de cor "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>O pacote de firmware não indica nenhum ficheiro de firmware</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Não foi possível extrair o pacote</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>O pacote está assinado para a pasta "%1", não para "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>O pacote está assinado como versão %1, mas o servidor de atualizações anunciou a versão %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>A versão %1 do pacote não é mais recente do que a versão instalada %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>O servidor enviou mais do que os %1 bytes permitidos para este ficheiro; a transferência foi cancelada</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>O servidor anunciou %1 bytes, mais do que os %2 bytes permitidos para este ficheiro; a transferência foi cancelada</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>A transferência parou: sem dados há %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>O servidor de atualizações "%1" foi recusado: as atualizações só são aceites por https://</translation>
        </message>
    </context>
</TS>
