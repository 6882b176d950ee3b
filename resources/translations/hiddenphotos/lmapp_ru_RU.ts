<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Файл %1 подготовлен к печати, но его не удалось ни удалить из отслеживаемой папки %2, ни вернуть на место: он лежит там как скрытый файл %3, пока его не удастся удалить, не позднее следующего запуска. Повторно он не печатается</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Скрытый файл %1 в отслеживаемой папке %2 — это фотография, которую освобождал предыдущий запуск, и от неё не осталось файла печати; вернуть её на место не удалось: переименуйте её, чтобы напечатать</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Скрытый файл %1 в отслеживаемой папке %2 — это фотография, которую освобождал предыдущий запуск, и от неё не осталось файла печати; она возвращена как %3 и печатается</translation>
        </message>
    </context>
</TS>
