<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Búferes libres: %1, su modelo tiene %2: apáguela y enciéndala; imprime en cuanto vuelvan a indicar %1 en reposo</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Imprime con su propia cifra de búferes, %1 (su modelo tiene %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Los búferes de impresión libres de la impresora %1 indican %2 cuando no contiene nada (en reposo, sin nada enviado), mientras que una %3 tiene %4. Desde ahora la estación toma %2 como cifra propia de esta impresora, también tras un reinicio, e imprime en ella: no hay nada que hacer</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Los búferes de impresión libres de la impresora %1 indican %2 mientras nada va hacia ella, mientras que una %3 tiene %4 cuando no contiene nada. No recibe ninguna página nueva mientras la estación no pueda saber si contiene una página que no se imprimió. Apague y encienda la impresora %1: si vuelven a indicar %2 en reposo, la estación toma %2 como cifra propia de esta impresora e imprime en ella</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Las cifras de búferes propias de las impresoras %1 no se pudieron leer (%2) ni apartar: el archivo se queda como está y no se escribe nada en él hasta el próximo inicio. Una impresora cuyos búferes difieren de los de su modelo vuelve a probar su cifra</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Las cifras de búferes propias de las impresoras %1 no se pudieron leer (%2) y se movieron a %3. Una impresora cuyos búferes difieren de los de su modelo vuelve a probar su cifra</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Las cifras de búferes propias de las impresoras no se pudieron escribir en %1 (%2). Valen mientras la estación funciona, y la lista se vuelve a escribir hasta que se logre</translation>
        </message>
    </context>
</TS>
