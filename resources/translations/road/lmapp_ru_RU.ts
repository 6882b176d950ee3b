<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 is not printed for now: its record could not be written (%2). It waits and prints once the record can be written</source>
            <translation>Файл печати %1 пока не печатается: не удалось записать его запись (%2). Он ждёт и будет напечатан, когда запись можно будет сделать</translation>
        </message>
        <message>
            <source>A page of the print file %1 printed, but its count could not be written (%2). That print is not made again; the file's other prints wait until the count can be written</source>
            <translation>Страница файла печати %1 напечатана, но её учёт не удалось записать (%2). Этот отпечаток не повторяется; остальные отпечатки файла ждут, пока учёт можно будет записать</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue is not printed: it may have been made from any of the photos %2, which print from the watch folder. It is kept in %3</source>
            <translation>Файл печати %1, оставленный в очереди предыдущим запуском, не печатается: он мог быть сделан из любой из фотографий %2, которые печатаются из отслеживаемой папки. Он сохранён в %3</translation>
        </message>
    </context>
</TS>
