<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 ia a caminho da impressora %2 e pode ter sido impresso: a impressora não o soube dizer. Essa impressão não é repetida. O ficheiro fica guardado em %3: imprima-o novamente a partir daí se a página faltar</translation>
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
