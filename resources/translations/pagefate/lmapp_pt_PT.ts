<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2 e pode ter sido impresso: a impressora não o soube dizer. Essa impressão não é repetida. O ficheiro fica guardado em %3: imprima-o novamente a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2 e pode ter sido impresso: %3. Essa impressão não é repetida. O ficheiro está guardado em %4: imprima-o de novo a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2, que não está ligada: a página espera por essa impressora, e o seu contador decide se foi impressa quando ela voltar. Se a impressora ficar ausente %3 horas, o ficheiro é guardado em %4 e conta como impresso</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>o seu comando de impressão não chegou à impressora após %1 tentativas, e a impressora pode ainda ter a página. Desligue e volte a ligar a impressora %2: não recebe nenhuma página nova enquanto a puder ter</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>a impressora não voltou a ser ligada em %1 horas</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>não foi possível ler o contador da impressora</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>o contador da impressora cresceu noutra quantidade que a que esta página conta (uma impressão própria da impressora, ou um encravamento que contou)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>o contador da impressora recuou</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Desligue-a e volte a ligá-la: pode ainda ter uma página que não foi impressa, e até lá não recebe páginas novas</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>O ficheiro de impressão %1 aguarda: não foi possível escrever o seu registo (%2). É impresso assim que o registo puder ser escrito</translation>
        </message>
    </context>
</TS>
