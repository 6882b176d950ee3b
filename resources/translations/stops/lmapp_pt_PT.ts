<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>O ficheiro de impressão %1 que uma execução anterior deixou na fila foi removido: a sua fotografia %2 ainda está na pasta vigiada e é impressa a partir daí</translation>
        </message>
    </context>
</TS>
