<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>Outra estação (processo %1) já está a funcionar na pasta %2; esta não é iniciada, para que nenhuma fotografia seja impressa duas vezes</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Não é possível eliminar o ficheiro %1 da pasta vigiada %2 (só de leitura?); foi preparado para impressão e não volta a ser impresso enquanto não for alterado</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>O ficheiro %1 foi alterado durante a preparação para impressão; é impressa a versão lida e a nova é preparada novamente</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Não foi possível preparar o ficheiro %1 para impressão: %2; será tentado novamente</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Não foi possível imprimir o ficheiro %1: %2; permanece na sua pasta</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>A pasta %1 não existe e não foi possível criá-la novamente; nenhuma fotografia é recolhida até que exista</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>A pasta %1 não existia e foi criada novamente</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>O ficheiro de impressão %1 na fila está danificado ou incompleto e foi movido para %2; não é impresso</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>O ficheiro de impressão %1 na fila está danificado ou incompleto; não é impresso</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>A pasta vigiada %1 não existe e não foi possível criá-la novamente</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>A pasta vigiada %1 não existia e foi criada novamente</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>não foi possível prepará-lo para impressão</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>não é uma imagem</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>o formato de imagem não é suportado</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>não foi possível escrever o ficheiro de impressão (o disco está cheio?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>o ficheiro está vazio</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>a imagem está danificada</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>a imagem continua incompleta após %1 segundos</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>a imagem é demasiado grande para ser descodificada em %1 MB</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>O ficheiro %1 não pode ser eliminado da pasta vigiada %2 (só de leitura?); foi preparado para impressão. A lista de fotografias a não imprimir de novo, %3, não pôde ser escrita (%4); volta a ser tentada enquanto a estação funcionar. Se a estação parar antes de ela ser escrita, retire primeiro o ficheiro da pasta vigiada, senão é impresso de novo</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>A lista de fotografias mantidas nas suas pastas vigiadas, %1, já pôde ser escrita: não são impressas de novo enquanto não mudarem</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>O ficheiro impresso %1 permanece em %2 porque %3; está marcado como impresso e não volta a ser impresso</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>O ficheiro impresso %1 foi movido para %2 porque %3; não volta a ser impresso</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>não foi possível arquivá-lo</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>não foi possível eliminá-lo</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>O ficheiro impresso %1 em %2 já pôde ser marcado: é arquivado no próximo arranque</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>O ficheiro impresso %1 foi movido para %2 porque não pôde ser arquivado; não é impresso de novo. A sua marca para ser arquivado no próximo arranque não pôde ser escrita (%3); volta a ser tentada enquanto a estação funcionar. Se a estação parar antes, arquive o ficheiro à mão a partir daí</translation>
        </message>
    </context>
</TS>
