<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 in %2 was not moved to %3, the folder of its print size since the metrics changed, because a file of that name is there; move it there under another name to print it</source>
            <translation>Файл %1 в %2 не перемещён в %3 (после смены единиц измерения это папка его формата печати), потому что там уже есть файл с таким именем; переместите его туда под другим именем, чтобы напечатать</translation>
        </message>
        <message>
            <source>The file %1 in %2 could not be moved to %3, the folder of its print size since the metrics changed; move it there to print it</source>
            <translation>Не удалось переместить файл %1 из %2 в %3 (после смены единиц измерения это папка его формата печати); переместите его туда, чтобы напечатать</translation>
        </message>
        <message numerus="yes">
            <source>The metrics changed: %n file(s) in %1 moved to %2, the folder of their print size now</source>
            <translation>
                <numerusform>Единицы измерения изменились: %n файл из %1 перемещён в %2 — теперь это папка его формата печати</numerusform>
                <numerusform>Единицы измерения изменились: %n файла из %1 перемещены в %2 — теперь это папка их формата печати</numerusform>
                <numerusform>Единицы измерения изменились: %n файлов из %1 перемещены в %2 — теперь это папка их формата печати</numerusform>
            </translation>
        </message>
    </context>
</TS>
