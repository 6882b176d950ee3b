<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Файл печати %1, оставленный в очереди предыдущим запуском, удалён: его фотография %2 всё ещё в отслеживаемой папке и печатается оттуда</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue is not printed: the print file of its other side is not there. It is kept in %2: print it by hand with its other side</source>
            <translation>Файл двусторонней печати %1, оставленный в очереди прошлым запуском, не печатается: нет файла его другой стороны. Он сохранён в %2: напечатайте его вручную вместе с другой стороной</translation>
        </message>
        <message>
            <source>The duplex print file %1 that an earlier run left in the queue owes %2 prints more than its other side %3; they are not printed alone. It is kept in %4: print them by hand with their other side</source>
            <translation>Для файла двусторонней печати %1, оставленного в очереди прошлым запуском, осталось на %2 отпечатков больше, чем для его другой стороны %3; они не печатаются отдельно. Он сохранён в %4: напечатайте их вручную вместе с другой стороной</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could not be marked to be archived before the stop: archive it from there by hand</source>
            <translation>Напечатанный файл %1 в %2 не удалось отметить для архивации до остановки: архивируйте его оттуда вручную</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 was deleted from the watch folder %4 now, so that it is not printed again</source>
            <translation>Список фотографий, оставленных в их отслеживаемых папках, %1, не удалось записать до остановки (%2). Напечатанный файл %3 теперь удалён из отслеживаемой папки %4, чтобы он не был напечатан повторно</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could not be written before the stop (%2). The printed file %3 is still in the watch folder %4: remove it from there before the next start, or it prints again</source>
            <translation>Список фотографий, оставленных в их отслеживаемых папках, %1, не удалось записать до остановки (%2). Напечатанный файл %3 всё ещё находится в отслеживаемой папке %4: уберите его оттуда до следующего запуска, иначе он будет напечатан повторно</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: that print is not made again, its other %3 prints are. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Файл печати %1 передавался на принтер %2, когда станция остановилась, и мог быть напечатан: этот отпечаток не повторяется, остальные отпечатки (%3) печатаются. Файл сохранён в %4: напечатайте его оттуда снова, если страницы нет</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 when the station stopped and may have printed: it is not printed again. It is kept in %3: print it again from there if the page is missing</source>
            <translation>Файл печати %1 передавался на принтер %2, когда станция остановилась, и мог быть напечатан: он не печатается повторно. Он сохранён в %3: напечатайте его оттуда снова, если страницы нет</translation>
        </message>
    </context>
</TS>
