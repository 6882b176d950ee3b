<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>O ficheiro de bloqueio %1 da estação não pode ser aberto nem bloqueado (%2); esta estação não arranca, para que nenhuma fotografia seja impressa duas vezes</translation>
        </message>
    </context>
</TS>
