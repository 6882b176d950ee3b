<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Обновление прошивки уже выполняется</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Проверьте подключение к интернету</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Загрузка завершена. Обновить прошивку?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Не удалось загрузить прошивку</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Не удалось получить сведения о последней прошивке</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Не удалось обновить прошивку</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Прошивка обновлена</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Для этого принтера нет обновлений прошивки</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Не удалось создать личную временную папку</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Не выключайте принтер во время обновления прошивки</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Прошивка уже обновлена</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Пакет прошивки отклонён; ничего не было записано</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Для обновления принтер должен находиться в режиме ожидания</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Сервер обновлений не указал действительный архив прошивки</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Дождитесь его завершения</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Принтер больше не подключён</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>неизвестна</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Проверьте подключение к интернету</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Загрузка завершена. Обновить программу сейчас?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Не удалось загрузить обновление</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Не удалось получить сведения о последней версии программы</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Не удалось создать личную временную папку</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Программа уже обновлена</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Станция продолжает работать; обновление остаётся готовым к установке</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>В архиве обновления нет пакета "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Не удалось передать обновление установщику пакетов</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Пакет обновления отклонён; ничего не было установлено</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Сервер обновлений не указал действительный архив обновления</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Программа будет закрыта</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Папка с таким именем уже существует</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Не удалось создать личную папку для импорта</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Нечего экспортировать</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Не удалось поместить архив на место</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Не удалось распаковать архив (возможно, он содержит ссылки)</translation>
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
            <source>The folder "%1" does not exist</source>
            <translation>Папка "%1" не существует</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Ошибка программы zip</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Не удаётся экспортировать папку "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Для проверки пакета не настроен открытый ключ</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Настроенный открытый ключ недействителен</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Не удалось прочитать пакет</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Не удалось проверить подпись пакета</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Подпись пакета не совпадает</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Подпись пакета отсутствует или повреждена</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Содержимое пакета не соответствует его подписи</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Пакет прошивки не содержит файл прошивки</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Пакет прошивки не содержит файл цветовых данных "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>В пакете прошивки не указан файл прошивки</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Не удалось распаковать пакет</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Пакет подписан для папки «%1», а не для «%2»</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Пакет подписан как версия %1, но сервер обновлений объявил версию %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Версия пакета %1 не новее установленной версии %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Сервер отправил больше допустимых для этого файла %1 байт; загрузка отменена</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Сервер объявил %1 байт — больше допустимых для этого файла %2 байт; загрузка отменена</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Загрузка остановилась: нет данных в течение %1 с</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Сервер обновлений «%1» отклонён: обновления принимаются только через https://</translation>
        </message>
    </context>
</TS>
