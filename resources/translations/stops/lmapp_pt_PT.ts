<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>O ficheiro de impressão %1 que uma execução anterior deixou na fila foi removido: a sua fotografia %2 ainda está na pasta vigiada e é impressa a partir daí</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 estava a ser enviado para a impressora %2 quando a estação parou e pode ter sido impresso: essa impressão não é repetida, as suas outras %3 impressões são feitas. O ficheiro é guardado em %4: imprima-o novamente a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 estava a ser enviado para a impressora %2 quando a estação parou e pode ter sido impresso: não é impresso novamente. É guardado em %3: imprima-o novamente a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>O ficheiro de impressão duplex %1 que uma execução anterior deixou na fila não é impresso: falta o ficheiro do outro lado. É mantido em %2: imprima-o à mão com o outro lado</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>O ficheiro de impressão duplex %1 que uma execução anterior deixou na fila tem %2 impressões a mais do que o outro lado %3; não são impressas sozinhas. É mantido em %4: imprima-as à mão com o outro lado</translation>
        </message>
    </context>
</TS>
