<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>El archivo de bloqueo %1 de la estación no se puede abrir ni bloquear (%2); esta estación no se inicia, para que ninguna foto se imprima dos veces</translation>
        </message>
    </context>
</TS>
