<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>DownloadManager</name>
        <message>
            <source>Another download is in progress</source>
            <translation>Уже идёт другая загрузка</translation>
        </message>
        <message>
            <source>The URL does not name a plain file: %1</source>
            <translation>URL не указывает на обычный файл: %1</translation>
        </message>
        <message>
            <source>Could not open %1 for writing: %2</source>
            <translation>Не удалось открыть %1 для записи: %2</translation>
        </message>
        <message>
            <source>Could not write %1: %2</source>
            <translation>Не удалось записать %1: %2</translation>
        </message>
        <message>
            <source>The download ended early: %1 of %2 bytes</source>
            <translation>Загрузка завершилась досрочно: %1 из %2 байт</translation>
        </message>
    </context>
</TS>
