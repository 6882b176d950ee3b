<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Impressão retirada da fila: o ficheiro de imagem %1 já não existe (impressora %2, formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Impressão em espera: falta o ficheiro de padrão de %1 (impressora %2, formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Impressão em espera: a impressora %1 não está ligada (formato %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Impressão em espera: a impressora %1 não oferece o formato %2 com o seu suporte</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Impressão em espera: a impressora %1 não oferece o acabamento %2 (formato %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Impressão em espera: a impressora %1 não consegue imprimir o formato %2 no seu suporte</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Não foi possível enviar a impressão para a impressora %1 (formato %2); será tentado de novo</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Não foi possível compor o ficheiro de impressão %1 para a impressora %2, e foi retirado da fila de impressão; fica na fila da pasta</translation>
        </message>
    </context>
</TS>
