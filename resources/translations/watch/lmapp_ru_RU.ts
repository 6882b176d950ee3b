<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>Another station (process %1) is already running on the folder %2; this one does not start, so that no photo is printed twice</source>
            <translation>С папкой %2 уже работает другая станция (процесс %1); эта не запускается, чтобы ни одна фотография не была напечатана дважды</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing and is not printed again while it is unchanged</source>
            <translation>Не удаётся удалить файл %1 из отслеживаемой папки %2 (только для чтения?); он подготовлен к печати и не будет напечатан повторно, пока не изменится</translation>
        </message>
        <message>
            <source>The file %1 changed while it was prepared for printing; the version read is printed and the new one is prepared again</source>
            <translation>Файл %1 изменился во время подготовки к печати; печатается прочитанная версия, а новая будет подготовлена заново</translation>
        </message>
        <message>
            <source>The file %1 could not be prepared for printing: %2; it will be tried again</source>
            <translation>Не удалось подготовить файл %1 к печати: %2; будет выполнена повторная попытка</translation>
        </message>
        <message>
            <source>The file %1 could not be printed: %2; it stays in its folder</source>
            <translation>Не удалось напечатать файл %1: %2; он остаётся в своей папке</translation>
        </message>
        <message>
            <source>The folder %1 is missing and could not be created again; no photo is taken until it exists</source>
            <translation>Папка %1 отсутствует, и её не удалось создать заново; фотографии не принимаются, пока она не появится</translation>
        </message>
        <message>
            <source>The folder %1 was missing and has been created again</source>
            <translation>Папка %1 отсутствовала и была создана заново</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete and was moved to %2; it is not printed</source>
            <translation>Файл печати %1 в очереди повреждён или неполон и перемещён в %2; он не будет напечатан</translation>
        </message>
        <message>
            <source>The print file %1 in the queue is damaged or incomplete; it is not printed</source>
            <translation>Файл печати %1 в очереди повреждён или неполон; он не будет напечатан</translation>
        </message>
        <message>
            <source>The watch folder %1 is missing and could not be created again</source>
            <translation>Отслеживаемая папка %1 отсутствует, и её не удалось создать заново</translation>
        </message>
        <message>
            <source>The watch folder %1 was missing and has been created again</source>
            <translation>Отслеживаемая папка %1 отсутствовала и была создана заново</translation>
        </message>
        <message>
            <source>it could not be prepared for printing</source>
            <translation>не удалось подготовить его к печати</translation>
        </message>
        <message>
            <source>it is not an image</source>
            <translation>это не изображение</translation>
        </message>
        <message>
            <source>its image format is not supported</source>
            <translation>формат изображения не поддерживается</translation>
        </message>
        <message>
            <source>its print file could not be written (is the disk full?)</source>
            <translation>не удалось записать файл печати (диск заполнен?)</translation>
        </message>
        <message>
            <source>the file is empty</source>
            <translation>файл пуст</translation>
        </message>
        <message>
            <source>the image is damaged</source>
            <translation>изображение повреждено</translation>
        </message>
        <message>
            <source>the image is still incomplete after %1 seconds</source>
            <translation>изображение всё ещё неполное через %1 с</translation>
        </message>
        <message>
            <source>the image is too large to be decoded in %1 MB</source>
            <translation>изображение слишком велико для декодирования в %1 МБ</translation>
        </message>
        <message>
            <source>The file %1 cannot be deleted from the watch folder %2 (read-only?); it has been prepared for printing. The list of photos not to print again, %3, could not be written (%4); it is tried again while the station runs. Should the station stop before it is written, remove the file from the watch folder first, or it prints again</source>
            <translation>Файл %1 нельзя удалить из отслеживаемой папки %2 (только для чтения?); он подготовлен к печати. Список фотографий, которые не печатаются повторно, %3, не удалось записать (%4); попытки повторяются, пока станция работает. Если станция остановится до того, как он будет записан, сначала уберите файл из отслеживаемой папки, иначе он будет напечатан снова</translation>
        </message>
        <message>
            <source>The list of photos kept in their watch folders, %1, could be written now: they are not printed again while they are unchanged</source>
            <translation>Список фотографий, оставленных в их отслеживаемых папках, %1, теперь удалось записать: они не печатаются повторно, пока не изменятся</translation>
        </message>
    </context>
    <context>
        <name>ZovPrintQueue</name>
        <message>
            <source>The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again</source>
            <translation>Напечатанный файл %1 остаётся в %2, так как %3; он отмечен как напечатанный и повторно не печатается</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because %3; it is not printed again</source>
            <translation>Напечатанный файл %1 перемещён в %2, так как %3; повторно он не печатается</translation>
        </message>
        <message>
            <source>it could not be archived</source>
            <translation>его не удалось заархивировать</translation>
        </message>
        <message>
            <source>it could not be deleted</source>
            <translation>его не удалось удалить</translation>
        </message>
        <message>
            <source>The printed file %1 in %2 could be marked now: it is archived at the next start</source>
            <translation>Напечатанный файл %1 в %2 теперь удалось отметить: он будет архивирован при следующем запуске</translation>
        </message>
        <message>
            <source>The printed file %1 was moved to %2 because it could not be archived; it is not printed again. Its mark to be archived at the next start could not be written (%3) and is tried again while the station runs; should the station stop before, archive the file from there by hand</source>
            <translation>Напечатанный файл %1 перемещён в %2, так как его не удалось архивировать; он не печатается повторно. Его отметку для архивации при следующем запуске не удалось записать (%3); попытки повторяются, пока станция работает. Если станция остановится раньше, архивируйте файл оттуда вручную</translation>
        </message>
    </context>
</TS>
