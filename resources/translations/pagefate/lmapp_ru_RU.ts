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
            <source>the printer was not connected again within %1 hours. Should printer %2 come back, switch it off and on: it gets no new page until then</source>
            <translation>принтер не был снова подключён в течение %1 ч. Если принтер %2 вернётся, выключите и включите его: до этого он не получит новых страниц</translation>
        </message>
        <message>
            <source>where the printer's counter stood before the page is not known (the printer was at work, or not yet read holding nothing, when the page went to it; or the station stopped with two pages on their way to it)</source>
            <translation>неизвестно, где стоял счётчик принтера до страницы (принтер работал или ещё не был прочитан пустым, когда страница ушла к нему; или станция остановилась, когда к нему шли две страницы)</translation>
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
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: its page waits in that printer without its command to print, and is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Файл печати %1 был на пути к принтеру %2, который не подключён: его страница ждёт в этом принтере без команды печати и будет допечатана, когда принтер вернётся. Если принтер будет отсутствовать %3 ч, файл будет напечатан заново</translation>
        </message>
        <message>
            <source>Connect it again: a page on its way to it waits for it</source>
            <translation>Подключите его снова: его ждёт страница, отправленная на него</translation>
        </message>
        <message>
            <source>Printer %1 no longer holds the page it was blocked for and takes pages again. Its counter moved while it was blocked: it may have printed that page or prints of its own</source>
            <translation>Принтер %1 больше не держит страницу, из-за которой был заблокирован, и снова принимает страницы. Его счётчик изменился во время блокировки: возможно, он напечатал эту страницу или собственные отпечатки</translation>
        </message>
        <message>
            <source>Printer %1 holds a page that never got its command to print (the station may have stopped while sending it). Switch printer %1 off and on: it gets no new page until then</source>
            <translation>Принтер %1 держит страницу, которая так и не получила команду печати (станция, возможно, остановилась во время отправки). Выключите и включите принтер %1: до этого он не получит новых страниц</translation>
        </message>
        <message>
            <source>The print file %1 waited %2 hours for printer %3 without its command to print and is printed anew. Should printer %3 come back, switch it off and on: it gets no new page until then</source>
            <translation>Файл печати %1 ждал принтер %3 в течение %2 ч без команды печати и будет напечатан заново. Если принтер %3 вернётся, выключите и включите его: до этого он не получит новых страниц</translation>
        </message>
        <message>
            <source>The print file %1 was on its way to printer %2, which is not connected: the printer held its page without printing it, and the page is finished once the printer is back. Should the printer stay away for %3 hours, the file is printed anew</source>
            <translation>Файл печати %1 был на пути к принтеру %2, который не подключён: принтер держал его страницу, не печатая её, и страница будет допечатана, когда принтер вернётся. Если принтер будет отсутствовать %3 ч, файл будет напечатан заново</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %3 held its page without printing it, then stayed away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once it is back: it gets no new page until then</source>
            <translation>Файл печати %1 не напечатан: принтер %3 держал его страницу, не печатая её, а затем %2 ч отсутствовал или не читался. Файл будет напечатан заново. Когда принтер %3 вернётся, выключите и включите его: до этого он не получит новых страниц</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 no longer holds its page and its counter did not move. It is printed again, once</source>
            <translation>Файл печати %1 не напечатан: принтер %2 больше не держит его страницу, и его счётчик не изменился. Он будет напечатан снова, один раз</translation>
        </message>
        <message>
            <source>The print file %1 did not print: printer %2 held its page without printing it and no longer holds it (what moved its counter meanwhile were prints of its own). It is printed again, once</source>
            <translation>Файл печати %1 не напечатан: принтер %2 держал его страницу, не печатая её, и больше её не держит (его счётчик тем временем изменили его собственные отпечатки). Он будет напечатан снова, один раз</translation>
        </message>
        <message>
            <source>Printer %1 is back and its counter shows that the print file %2 printed: it is not printed again</source>
            <translation>Принтер %1 вернулся, и его счётчик показывает, что файл печати %2 напечатан: повторно он не печатается</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 may still hold a page that did not print and takes no page until it is switched off and on (format %2)</source>
            <translation>Печать ожидает: принтер %1, возможно, держит ненапечатанную страницу и не примет страниц, пока его не выключат и не включат (формат %2)</translation>
        </message>
        <message>
            <source>A page of the print file %1 may have printed, and its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Страница файла печати %1, возможно, напечатана, и её счёт не удалось записать (%2). Эта печать не повторяется; остальные отпечатки файла ждут, пока счёт можно будет записать</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its copy in %3</source>
            <translation>Принтер %1 вернулся и показывает, что файл печати %2 не напечатан: он не держит ни одной страницы, и его счётчик стоит там, где стоял до этой страницы. Файл был засчитан как напечатанный, пока принтера не было: напечатайте его снова из его копии в %3</translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Команда печати файла %1 не дошла до принтера %2 после %n попытки, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</numerusform>
                <numerusform>Команда печати файла %1 не дошла до принтера %2 после %n попыток, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</numerusform>
                <numerusform>Команда печати файла %1 не дошла до принтера %2 после %n попыток, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The command to print the file %1 did not reach printer %2 after at most %n tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>
                <numerusform>Команда печати файла %1 не дошла до принтера %2 после не более чем %n попытки, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</numerusform>
                <numerusform>Команда печати файла %1 не дошла до принтера %2 после не более чем %n попыток, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</numerusform>
                <numerusform>Команда печати файла %1 не дошла до принтера %2 после не более чем %n попыток, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>его команда печати не дошла до принтера после %n попытки, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</numerusform>
                <numerusform>его команда печати не дошла до принтера после %n попыток, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</numerusform>
                <numerusform>его команда печати не дошла до принтера после %n попыток, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>its command to print did not reach the printer after at most %n tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>
                <numerusform>его команда печати не дошла до принтера после не более чем %n попытки, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</numerusform>
                <numerusform>его команда печати не дошла до принтера после не более чем %n попыток, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</numerusform>
                <numerusform>его команда печати не дошла до принтера после не более чем %n попыток, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</numerusform>
            </translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Не удалось записать список заблокированных принтеров в %1 (%2). Принтеры остаются заблокированными, пока станция работает, а список записывается снова, пока запись не удастся</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Не удалось прочитать список заблокированных принтеров %1 (%2) и отложить его в сторону: он остаётся как есть, и до следующего запуска в него не записывается ни один заблокированный принтер. Выключите и снова включите каждый принтер, который может ещё держать ненапечатанную страницу</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Не удалось прочитать список заблокированных принтеров %1 (%2); он перемещён в %3. Выключите и снова включите каждый принтер, который может ещё держать ненапечатанную страницу</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>счётчик принтера изменился, пока принтер держал страницу ненапечатанной: собственная печать принтера или сама страница, напечатанная с опозданием</translation>
        </message>
        <message>
            <source>the printer's counter grew after it had been read holding nothing with its counter where it stood before the page: a print of its own, or that reading was wrong</source>
            <translation>счётчик принтера вырос после того, как принтер был прочитан пустым, а его счётчик стоял там же, где до страницы: собственная печать принтера, или то чтение было ошибочным</translation>
        </message>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Файл печати %1 ждёт: его запись не удалось сохранить (%2). Он будет напечатан, как только запись можно будет сохранить</translation>
        </message>
        <message>
            <source>its command to print did not reach the printer after %1 tries, and the printer does not tell whether it still holds the page. Switch printer %2 off and on so that it no longer holds it</source>
            <translation>его команда печати не дошла до принтера после %1 попыток, и принтер не показывает, держит ли он ещё страницу. Выключите и включите принтер %2, чтобы он её больше не держал</translation>
        </message>
        <message>
            <source>Printer %1 is back and shows that the print file %2 did not print: it holds no page and its counter stands where it stood before that page. The file was counted as printed while the printer was away: print it again from its kept copy</source>
            <translation>Принтер %1 снова на месте и показывает, что файл печати %2 не напечатан: он не держит ни одной страницы, и его счётчик стоит там, где стоял до этой страницы. Файл был засчитан как напечатанный, пока принтера не было: напечатайте его снова из сохранённой копии</translation>
        </message>
        <message>
            <source>The command to print the file %1 did not reach printer %2 after %3 tries, and the printer still holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets no new page until then</source>
            <translation>Команда печати файла %1 не дошла до принтера %2 после %3 попыток, и принтер всё ещё держит страницу. Выключите и включите принтер %2: тогда файл будет напечатан один раз, а до этого принтер не получит новых страниц</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 waits: its record could not be written (%2). It prints once the record can be written</source>
            <translation>Файл печати %1 ждёт: его запись не удалось сохранить (%2). Он будет напечатан, как только запись можно будет сохранить</translation>
        </message>
        <message>
            <source>the printer's counter moved while it held the page unprinted: a print of its own, or the page itself printed late</source>
            <translation>счётчик принтера изменился, пока принтер держал страницу ненапечатанной: собственная печать принтера или сама страница, напечатанная с опозданием</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Не удалось прочитать список заблокированных принтеров %1 (%2); он перемещён в %3. Выключите и снова включите каждый принтер, который может ещё держать ненапечатанную страницу</translation>
        </message>
        <message>
            <source>The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as it is and no blocked printer is written in it until the next start. Switch off and on every printer that may still hold a page that did not print</source>
            <translation>Не удалось прочитать список заблокированных принтеров %1 (%2) и отложить его в сторону: он остаётся как есть, и до следующего запуска в него не записывается ни один заблокированный принтер. Выключите и снова включите каждый принтер, который может ещё держать ненапечатанную страницу</translation>
        </message>
        <message>
            <source>The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the station runs, and the list is written again until it holds</source>
            <translation>Не удалось записать список заблокированных принтеров в %1 (%2). Принтеры остаются заблокированными, пока станция работает, а список записывается снова, пока запись не удастся</translation>
        </message>
    </context>
</TS>
