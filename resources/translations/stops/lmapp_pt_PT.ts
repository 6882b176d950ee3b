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
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>O ficheiro de impressão duplex %1 que uma execução anterior deixou na fila não é impresso: falta o ficheiro do outro lado. É mantido em %2: imprima-o à mão com o outro lado</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>O ficheiro de impressão duplex %1 que uma execução anterior deixou na fila tem %2 impressões a mais do que o outro lado %3; não são impressas sozinhas. É mantido em %4: imprima-as à mão com o outro lado</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>O ficheiro impresso %1 em %2 não pôde ser marcado para ser arquivado antes da paragem: arquive-o à mão a partir daí</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>A lista de fotografias mantidas nas suas pastas vigiadas, %1, não pôde ser escrita antes da paragem (%2). O ficheiro impresso %3 foi agora eliminado da pasta vigiada %4, para que não seja impresso de novo</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>A lista de fotografias mantidas nas suas pastas vigiadas, %1, não pôde ser escrita antes da paragem (%2). O ficheiro impresso %3 continua na pasta vigiada %4: retire-o daí antes do próximo arranque, ou será impresso de novo</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 estava a ser enviado para a impressora %2 quando a estação parou e pode ter sido impresso: essa impressão não é repetida, as suas outras %3 impressões são feitas. O ficheiro é guardado em %4: imprima-o novamente a partir daí se a página faltar</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>O ficheiro de impressão %1 estava a ser enviado para a impressora %2 quando a estação parou e pode ter sido impresso: não é impresso novamente. É guardado em %3: imprima-o novamente a partir daí se a página faltar</translation>
        </message>
    </context>
</TS>
