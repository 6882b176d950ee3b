<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Não foi possível extrair o arquivo</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Um nome de ficheiro contém uma quebra de linha</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>O arquivo contém %1 entradas, mais do que as %2 permitidas</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Não é possível ler as entradas do arquivo</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>O arquivo contém uma ligação simbólica: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Não é possível ler o tamanho do conteúdo do arquivo</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>O arquivo extraído ocupa %1 bytes, mais do que os %2 permitidos</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>O arquivo foi recusado durante a extração: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>O arquivo foi recusado: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>O arquivo contém uma entrada fora da sua pasta: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>O ficheiro não é um arquivo ZIP legível</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>O programa zip falhou</translation>
        </message>
    </context>
</TS>
