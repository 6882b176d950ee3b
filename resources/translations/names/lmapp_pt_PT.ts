<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>O nome da fotografia %1 em %2 não é UTF-8 válido: foi renomeada para %3 para poder ser impressa</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>A fotografia %1 em %2 não é impressa: o seu nome não é UTF-8 válido e não foi possível renomeá-la (%3); mude-lhe o nome para a imprimir</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>o nome do seu ficheiro de impressão é demasiado longo para o sistema de ficheiros (dê-lhe um nome mais curto)</translation>
        </message>
    </context>
</TS>
