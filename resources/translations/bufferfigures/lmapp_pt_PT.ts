<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Buffers livres: %1, o seu modelo tem %2: desligue-a e volte a ligá-la; imprime assim que voltarem a indicar %1 em repouso</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Imprime com o seu próprio número de buffers, %1 (o seu modelo tem %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Os buffers de impressão livres da impressora %1 indicam %2 quando não contém nada (em repouso, nada enviado), enquanto uma %3 tem %4. A partir de agora a estação toma %2 como número próprio desta impressora, também após um reinício, e imprime nela: não é preciso fazer nada</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Os buffers de impressão livres da impressora %1 indicam %2 enquanto nada está a caminho dela, enquanto uma %3 tem %4 quando não contém nada. Não recebe nenhuma página nova enquanto a estação não souber se contém uma página que não foi impressa. Desligue e volte a ligar a impressora %1: se voltarem a indicar %2 em repouso, a estação toma %2 como número próprio desta impressora e imprime nela</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Os números de buffers próprios das impressoras %1 não puderam ser lidos (%2) nem postos de lado: o ficheiro fica como está e nada é escrito nele até ao próximo arranque. Uma impressora cujos buffers diferem dos do seu modelo prova de novo o seu número</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Os números de buffers próprios das impressoras %1 não puderam ser lidos (%2) e foram movidos para %3. Uma impressora cujos buffers diferem dos do seu modelo prova de novo o seu número</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Os números de buffers próprios das impressoras não puderam ser escritos em %1 (%2). Valem enquanto a estação funciona, e a lista é escrita de novo até resultar</translation>
        </message>
    </context>
</TS>
