<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>BufferFigures</name>
        <message>
            <source>Free buffers read %1, its model has %2: switch it off and on; it prints once they read %1 again while it is idle</source>
            <translation>Свободные буферы: %1, у его модели %2: выключите и включите его; он печатает, как только в простое они снова покажут %1</translation>
        </message>
        <message>
            <source>Prints with its own buffer figure, %1 (its model has %2)</source>
            <translation>Печатает со своим числом буферов, %1 (у его модели %2)</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 when it holds nothing (idle, nothing sent to it), where a %3 has %4. The station takes %2 as this printer's own figure from now on, also after a restart, and prints on it: nothing needs doing</source>
            <translation>Свободные буферы печати принтера %1 показывают %2, когда в нём ничего нет (простаивает, ему ничего не отправлено), тогда как у %3 их %4. Отныне станция принимает %2 как собственное число этого принтера, также после перезапуска, и печатает на нём: ничего делать не нужно</translation>
        </message>
        <message>
            <source>The free print buffers of printer %1 read %2 while nothing is on its way to it, where a %3 has %4 when it holds nothing. No page goes to it while the station cannot tell whether it holds a page that did not print. Switch printer %1 off and on: should they read %2 again while it is idle, the station takes %2 as this printer's own figure and prints on it</source>
            <translation>Свободные буферы печати принтера %1 показывают %2, хотя к нему ничего не направлено, тогда как у %3 их %4, когда в нём ничего нет. Он не получает новых страниц, пока станция не может определить, не держит ли он ненапечатанную страницу. Выключите и включите принтер %1: если в простое они снова покажут %2, станция примет %2 как собственное число этого принтера и будет на нём печатать</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and could not be moved aside: the file stays as it is and nothing is written in it until the next start. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Собственные числа буферов принтеров %1 не удалось ни прочитать (%2), ни отложить в сторону: файл остаётся как есть, и до следующего запуска в него ничего не записывается. Принтер, буферы которого отличаются от буферов его модели, снова подтверждает своё число</translation>
        </message>
        <message>
            <source>The printers' own buffer figures %1 could not be read (%2) and were moved to %3. A printer whose buffers differ from its model's proves its figure again</source>
            <translation>Собственные числа буферов принтеров %1 не удалось прочитать (%2), и они перемещены в %3. Принтер, буферы которого отличаются от буферов его модели, снова подтверждает своё число</translation>
        </message>
        <message>
            <source>The printers' own buffer figures could not be written to %1 (%2). They hold while the station runs, and the list is written again until it holds</source>
            <translation>Собственные числа буферов принтеров не удалось записать в %1 (%2). Они действуют, пока станция работает, и список записывается снова, пока это не удастся</translation>
        </message>
    </context>
</TS>
