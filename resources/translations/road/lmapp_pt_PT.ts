<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>O ficheiro de impressão %1 não é impresso por agora: não foi possível escrever o seu registo (%2). Aguarda e será impresso quando o registo puder ser escrito</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Uma página do ficheiro de impressão %1 foi impressa, mas a sua contagem não pôde ser escrita (%2). Essa impressão não é repetida; as outras impressões do ficheiro esperam até a contagem poder ser escrita</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>O ficheiro de impressão %1 que uma execução anterior deixou na fila não é impresso: pode ter sido feito a partir de qualquer das fotografias %2, que são impressas a partir da pasta vigiada. Fica guardado em %3</translation>
        </message>
    </context>
</TS>
