<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)</source>
            <translation>Печать удалена из очереди: файл изображения %1 больше не существует (принтер %2, формат %3)</translation>
        </message>
        <message>
            <source>Print waiting: the pattern file of %1 is missing (printer %2, format %3)</source>
            <translation>Печать ожидает: отсутствует файл узора для %1 (принтер %2, формат %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 is not connected (format %2)</source>
            <translation>Печать ожидает: принтер %1 не подключён (формат %2)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the format %2 with its media</source>
            <translation>Печать ожидает: принтер %1 не предлагает формат %2 со своим носителем</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 does not offer the finish %2 (format %3)</source>
            <translation>Печать ожидает: принтер %1 не предлагает отделку %2 (формат %3)</translation>
        </message>
        <message>
            <source>Print waiting: printer %1 cannot print the format %2 on its media</source>
            <translation>Печать ожидает: принтер %1 не может напечатать формат %2 на своём носителе</translation>
        </message>
        <message>
            <source>Print could not be sent to printer %1 (format %2); it will be tried again</source>
            <translation>Не удалось отправить печать на принтер %1 (формат %2); будет выполнена повторная попытка</translation>
        </message>
        <message>
            <source>The print file %1 could not be composed for printer %2 and was taken out of the print queue; it stays in the folder queue</source>
            <translation>Файл печати %1 не удалось скомпоновать для принтера %2, и он удалён из очереди печати; он остаётся в очереди папки</translation>
        </message>
    </context>
</TS>
