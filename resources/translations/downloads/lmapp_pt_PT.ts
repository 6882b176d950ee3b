<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Já está em curso outra transferência</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>O URL não indica um ficheiro normal: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Não foi possível abrir %1 para escrita: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Não foi possível escrever %1: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>A transferência terminou antes do tempo: %1 de %2 bytes</translation>
        </message>
    </context>
</TS>
