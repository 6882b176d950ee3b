<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The print file %1 was on its way to printer %2 and may have printed: the printer could not tell. That print is not made again. The file is kept in %3: print it again from there if the page is missing</source>
            <translation>Файл печати %1 был на пути к принтеру %2 и, возможно, напечатан: принтер не смог это сообщить. Этот отпечаток не повторяется. Файл сохранён в %3: напечатайте его оттуда снова, если страницы нет</translation>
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
