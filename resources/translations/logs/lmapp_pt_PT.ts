<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
            <translation>A transferência não terminou em %1; foi cancelada</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>A transferência foi demasiado lenta: %1 bytes em %2, menos do que os %3 bytes por segundo necessários; foi cancelada</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Nada para comprimir</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Já existe uma pasta com esse nome</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Nenhum ficheiro de registo cabe num arquivo de %1 MiB</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Não foi possível colocar o arquivo no seu lugar</translation>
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
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Foram exportados os últimos %1 dias; os registos mais antigos não cabiam (no máximo %2 MiB, %3 ficheiros)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>O programa zip falhou: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Ainda não há ficheiros de registo</translation>
        </message>
    </context>
</TS>
