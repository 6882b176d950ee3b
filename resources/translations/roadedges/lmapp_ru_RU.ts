<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). Remove it from there: a start would print it again</source>
            <translation>Напечатанный файл %1 остаётся в %2, так как %3, и его не удалось отметить как напечатанный (%4). Уберите его оттуда: при запуске он будет напечатан снова</translation>
        </message>
    </context>
</TS>
