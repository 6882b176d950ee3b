<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>O ficheiro %1 em %2 não foi movido para %3, a pasta do seu tamanho de impressão desde que a unidade de medida mudou, porque já lá existe um ficheiro com esse nome; mova-o para lá com outro nome para o imprimir</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Não foi possível mover o ficheiro %1 em %2 para %3, a pasta do seu tamanho de impressão desde que a unidade de medida mudou; mova-o para lá para o imprimir</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>A unidade de medida mudou: %n ficheiro em %1 foi movido para %2, agora a pasta do seu tamanho de impressão</numerusform>
                <numerusform>A unidade de medida mudou: %n ficheiros em %1 foram movidos para %2, agora a pasta do seu tamanho de impressão</numerusform>
            </translation>
        </message>
    </context>
</TS>
