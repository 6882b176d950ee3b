<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Не удалось распаковать архив</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Имя файла содержит перевод строки</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Число элементов в архиве (%1) больше допустимого (%2)</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Не удаётся прочитать элементы архива</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Архив содержит символическую ссылку: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Не удаётся прочитать размер содержимого архива</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Архив в распакованном виде занимает %1 байт — больше допустимых %2</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Архив отклонён при распаковке: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Архив отклонён: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Архив содержит элемент за пределами своей папки: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Файл не является читаемым архивом ZIP</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Ошибка программы zip</translation>
        </message>
    </context>
</TS>
