<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 iba hacia la impresora %2 y puede que se haya impreso: la impresora no pudo indicarlo. Esa impresión no se repite. El archivo se guarda en %3: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>El archivo de impresión %1 iba camino de la impresora %2 y puede que se haya impreso: %3. Esa impresión no se repite. El archivo se guarda en %4: vuelva a imprimirlo desde allí si falta la página</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>El archivo de impresión %1 iba camino de la impresora %2, que no está conectada: la página espera a esa impresora, y su contador decide si se imprimió cuando vuelva. Si la impresora sigue ausente %3 horas, el archivo se guarda en %4 y cuenta como impreso</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>la impresora no se volvió a conectar en %1 horas. Si la impresora %2 vuelve, apáguela y enciéndala: hasta entonces no recibe ninguna página nueva</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>no se sabe dónde estaba el contador de la impresora antes de la página (la impresora estaba trabajando, o aún no se había leído vacía, cuando la página fue a ella; o la estación se detuvo con dos páginas de camino a ella)</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>no se pudo leer el contador de la impresora</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>el contador de la impresora creció en otra cantidad que la que cuenta esta página (una impresión propia de la impresora, o un atasco que contó)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>el contador de la impresora retrocedió</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Apáguela y enciéndala: puede que aún tenga una página que no se imprimió, y hasta entonces no recibe páginas nuevas</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>El archivo de impresión %1 iba hacia la impresora %2, que no está conectada: su página espera en esa impresora sin su orden de imprimir y se termina en cuanto la impresora vuelva. Si la impresora sigue ausente %3 horas, el archivo se imprime de nuevo</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Vuelva a conectarla: una página en camino hacia ella la espera</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>La impresora %1 ya no retiene la página por la que estaba bloqueada y vuelve a aceptar páginas. Su contador se movió durante el bloqueo: quizá imprimió esa página o impresiones propias</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>La impresora %1 retiene una página que nunca recibió su orden de imprimir (quizá la estación se detuvo al enviarla). Apague y encienda la impresora %1: hasta entonces no recibe ninguna página nueva</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>El archivo de impresión %1 esperó %2 horas a la impresora %3 sin su orden de imprimir y se imprime de nuevo. Si la impresora %3 vuelve, apáguela y enciéndala: hasta entonces no recibe ninguna página nueva</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>El archivo de impresión %1 iba hacia la impresora %2, que no está conectada: la impresora retuvo su página sin imprimirla, y la página se termina en cuanto la impresora vuelva. Si la impresora sigue ausente %3 horas, el archivo se imprime de nuevo</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>El archivo de impresión %1 no se imprimió: la impresora %3 retuvo su página sin imprimirla y luego estuvo ausente o no se pudo leer durante %2 horas. Se imprime de nuevo. Cuando la impresora %3 vuelva, apáguela y enciéndala: hasta entonces no recibe ninguna página nueva</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>El archivo de impresión %1 no se imprimió: la impresora %2 ya no retiene su página y su contador no se movió. Se imprime de nuevo, una vez</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>El archivo de impresión %1 no se imprimió: la impresora %2 retuvo su página sin imprimirla y ya no la retiene (lo que movió su contador entretanto fueron impresiones propias). Se imprime de nuevo, una vez</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>La impresora %1 ha vuelto y su contador muestra que el archivo de impresión %2 se imprimió: no se imprime de nuevo</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Impresión en espera: la impresora %1 quizá retiene una página no impresa y no acepta páginas hasta que se apague y se encienda (formato %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Una página del archivo de impresión %1 quizá se imprimió, y su recuento no se pudo escribir (%2). Esa impresión no se repite; las demás impresiones del archivo esperan hasta que se pueda escribir el recuento</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>La impresora %1 ha vuelto y muestra que el archivo de impresión %2 no se imprimió: no tiene ninguna página y su contador está donde estaba antes de esa página. El archivo se contó como impreso mientras la impresora no estaba: imprímalo de nuevo desde su copia en %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>La orden de imprimir el archivo %1 no llegó a la impresora %2 tras %n intento, y la impresora aún retiene la página. Apague y encienda la impresora %2: entonces el archivo se imprime una vez, y la impresora no recibe ninguna página nueva hasta entonces</numerusform>
                <numerusform>La orden de imprimir el archivo %1 no llegó a la impresora %2 tras %n intentos, y la impresora aún retiene la página. Apague y encienda la impresora %2: entonces el archivo se imprime una vez, y la impresora no recibe ninguna página nueva hasta entonces</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>La orden de imprimir el archivo %1 no llegó a la impresora %2 tras como mucho %n intento, y la impresora aún retiene la página. Apague y encienda la impresora %2: entonces el archivo se imprime una vez, y la impresora no recibe ninguna página nueva hasta entonces</numerusform>
                <numerusform>La orden de imprimir el archivo %1 no llegó a la impresora %2 tras como mucho %n intentos, y la impresora aún retiene la página. Apague y encienda la impresora %2: entonces el archivo se imprime una vez, y la impresora no recibe ninguna página nueva hasta entonces</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>su orden de impresión no llegó a la impresora tras %n intento, y la impresora no indica si aún tiene la página. Apague y encienda la impresora %2 para que deje de tenerla</numerusform>
                <numerusform>su orden de impresión no llegó a la impresora tras %n intentos, y la impresora no indica si aún tiene la página. Apague y encienda la impresora %2 para que deje de tenerla</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>su orden de impresión no llegó a la impresora tras como mucho %n intento, y la impresora no indica si aún tiene la página. Apague y encienda la impresora %2 para que deje de tenerla</numerusform>
                <numerusform>su orden de impresión no llegó a la impresora tras como mucho %n intentos, y la impresora no indica si aún tiene la página. Apague y encienda la impresora %2 para que deje de tenerla</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>No se pudo escribir la lista de impresoras bloqueadas en %1 (%2). Las impresoras siguen bloqueadas mientras la estación funcione, y la lista se vuelve a escribir hasta que se guarde</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>No se pudo leer la lista de impresoras bloqueadas %1 (%2) ni apartarla: se queda como está y no se escribe en ella ninguna impresora bloqueada hasta el próximo inicio. Apague y encienda cada impresora que aún pueda retener una página que no se imprimió</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>No se pudo leer la lista de impresoras bloqueadas %1 (%2) y se ha movido a %3. Apague y encienda cada impresora que aún pueda retener una página que no se imprimió</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>el contador de la impresora avanzó mientras retenía la página sin imprimir: una impresión propia de la impresora o la propia página impresa con retraso</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>el contador de la impresora aumentó después de leerse que no tenía nada y que su contador estaba donde estaba antes de la página: una impresión propia de la impresora, o esa lectura era errónea</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>El archivo de impresión %1 espera: no se pudo escribir su registro (%2). Se imprime en cuanto se pueda escribir el registro</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>su orden de impresión no llegó a la impresora tras %1 intentos, y la impresora no indica si aún tiene la página. Apague y encienda la impresora %2 para que deje de tenerla</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>La impresora %1 ha vuelto y muestra que el archivo de impresión %2 no se imprimió: no tiene ninguna página y su contador está donde estaba antes de esa página. El archivo se contó como impreso mientras la impresora no estaba: imprímalo de nuevo desde su copia guardada</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>La orden de imprimir el archivo %1 no llegó a la impresora %2 tras %3 intentos, y la impresora aún retiene la página. Apague y encienda la impresora %2: entonces el archivo se imprime una vez, y la impresora no recibe ninguna página nueva hasta entonces</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>El archivo de impresión %1 espera: no se pudo escribir su registro (%2). Se imprime en cuanto se pueda escribir el registro</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>el contador de la impresora avanzó mientras retenía la página sin imprimir: una impresión propia de la impresora o la propia página impresa con retraso</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>No se pudo leer la lista de impresoras bloqueadas %1 (%2) y se ha movido a %3. Apague y encienda cada impresora que aún pueda retener una página que no se imprimió</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>No se pudo leer la lista de impresoras bloqueadas %1 (%2) ni apartarla: se queda como está y no se escribe en ella ninguna impresora bloqueada hasta el próximo inicio. Apague y encienda cada impresora que aún pueda retener una página que no se imprimió</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>No se pudo escribir la lista de impresoras bloqueadas en %1 (%2). Las impresoras siguen bloqueadas mientras la estación funcione, y la lista se vuelve a escribir hasta que se guarde</translation>
        </message>
    </context>
</TS>
