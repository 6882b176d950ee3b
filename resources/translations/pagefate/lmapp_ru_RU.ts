<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Файл печати %1 был на пути к принтеру %2 и, возможно, напечатан: принтер не смог это сообщить. Этот отпечаток не повторяется. Файл сохранён в %3: напечатайте его оттуда снова, если страницы нет</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: %3. That print is not made again. The file is kept in %4: print it again from there if the page is missing</source>
            <translation>Файл печати %1 был на пути к принтеру %2 и, возможно, напечатан: %3. Эта печать не повторяется. Файл сохранён в %4: напечатайте его оттуда снова, если страницы нет</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the page waits for that printer and its counter decides whether it printed once it is back. Should the printer stay away for %3 hours, the file is kept in %4 and counts as printed</source>
            <translation>Файл печати %1 был на пути к принтеру %2, который не подключён: страница ждёт этот принтер, и его счётчик решит после возвращения, напечатана ли она. Если принтер будет отсутствовать %3 ч, файл сохраняется в %4 и считается напечатанным</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer may still hold the page. Switch printer %2 off and on: it gets no new page while it may still hold it</source>
            <translation>его команда печати не дошла до принтера после %1 попыток, и принтер, возможно, ещё держит страницу. Выключите и включите принтер %2: пока он может её держать, он не получает новых страниц</translation>
        </message>
        <message>
            <source>the printer was not connected again within %1 hours</source>
            <translation>принтер не был снова подключён в течение %1 ч</translation>
        </message>
        <message>
            <source>the printer's counter could not be read</source>
            <translation>не удалось прочитать счётчик принтера</translation>
        </message>
        <message>
            <source>the printer's counter grew by another amount than this page adds (a print of the printer's own, or a jam it counted)</source>
            <translation>счётчик принтера вырос на другое число, чем добавляет эта страница (собственная печать принтера или учтённое замятие)</translation>
        </message>
        <message>
            <source>the printer's counter went back</source>
            <translation>счётчик принтера уменьшился</translation>
        </message>
        <message>
            <source>Switch it off and on: it may still hold a page that did not print, and gets no new page until then</source>
            <translation>Выключите и включите его: он, возможно, ещё держит ненапечатанную страницу и до тех пор не получает новых страниц</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Файл печати %1 ждёт: его запись не удалось сохранить (%2). Он будет напечатан, как только запись можно будет сохранить</translation>
        </message>
    </context>
</TS>
