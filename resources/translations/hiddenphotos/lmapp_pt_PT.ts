<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>O ficheiro %1 foi preparado para impressão, mas não foi possível apagá-lo da pasta vigiada %2 nem repô-lo: está lá como o ficheiro oculto %3 até poder ser apagado, o mais tardar no próximo arranque. Não é impresso outra vez</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>O ficheiro oculto %1 na pasta vigiada %2 é uma fotografia que uma execução anterior estava a libertar, e não resta nenhum ficheiro de impressão dela; não foi possível repô-la: mude-lhe o nome para a imprimir</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>O ficheiro oculto %1 na pasta vigiada %2 é uma fotografia que uma execução anterior estava a libertar, e não resta nenhum ficheiro de impressão dela; foi reposta como %3 e é impressa</translation>
        </message>
    </context>
</TS>
