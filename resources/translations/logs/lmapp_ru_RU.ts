<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>%1 min</source>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>%1 s</source>
            <translation>%1 с</translation>
        </message>
        <message>
            <source>The download did not end within %1; it was cancelled</source>
            <translation>Загрузка не завершилась за %1 и была отменена</translation>
        </message>
        <message>
            <source>The download was too slow: %1 bytes in %2, less than the %3 bytes per second needed; it was cancelled</source>
            <translation>Загрузка шла слишком медленно: %1 байт за %2, меньше необходимых %3 байт в секунду; она была отменена</translation>
        </message>
    </context>
    <context>
        <name>ZipHelper</name>
        <message>
            <source>Nothing to pack</source>
            <translation>Нечего упаковывать</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Папка с таким именем уже существует</translation>
        </message>
        <message>
            <source>No log file fits in an archive of %1 MiB</source>
            <translation>Ни один файл журнала не помещается в архив размером %1 МиБ</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Не удалось поместить архив на место</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Не удалось записать архив в эту папку</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Папка архива не существует</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Не удалось установить права доступа к архиву</translation>
        </message>
        <message>
            <source>The most recent %1 days were exported; older logs did not fit (at most %2 MiB, %3 files)</source>
            <translation>Экспортированы последние %1 дн.; более старые журналы не поместились (не более %2 МиБ, %3 файлов)</translation>
        </message>
        <message>
            <source>The zip program failed: %1</source>
            <translation>Ошибка программы zip: %1</translation>
        </message>
        <message>
            <source>There are no log files yet</source>
            <translation>Файлов журналов пока нет</translation>
        </message>
    </context>
</TS>
