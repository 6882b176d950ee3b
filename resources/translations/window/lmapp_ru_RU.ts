<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>MainWindow</name>
        <message>
            <source>MainWindow</source>
            <translation>ZOV Lumo</translation>
        </message>
        <message>
            <source>No printers detected</source>
            <translation>Принтеры не обнаружены</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Принтеры</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Работает</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Остановлено</translation>
        </message>
    </context>
    <context>
        <name>ZovPrinterSummaryDialog</name>
        <message>
            <source>CVD</source>
            <translation>CVD</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Выключено</translation>
        </message>
        <message>
            <source>Duplex unit firmware</source>
            <translation>Прошивка модуля двусторонней печати</translation>
        </message>
        <message>
            <source>Duplex unit status</source>
            <translation>Состояние модуля двусторонней печати</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Включено</translation>
        </message>
        <message>
            <source>Firmware</source>
            <translation>Прошивка</translation>
        </message>
        <message>
            <source>Head temperature</source>
            <translation>Температура головки</translation>
        </message>
        <message>
            <source>Humidity</source>
            <translation>Влажность</translation>
        </message>
        <message>
            <source>ICM file</source>
            <translation>Файл ICM</translation>
        </message>
        <message>
            <source>Life counter</source>
            <translation>Общий счётчик</translation>
        </message>
        <message>
            <source>Matte counter</source>
            <translation>Счётчик матирования</translation>
        </message>
        <message>
            <source>Media type</source>
            <translation>Тип материала</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Принтер</translation>
        </message>
        <message>
            <source>Serial number</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>SheetsRemaining</source>
            <translation>Осталось листов</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Состояние</translation>
        </message>
        <message>
            <source>Supported sizes</source>
            <translation>Поддерживаемые форматы</translation>
        </message>
        <message>
            <source>iSerial</source>
            <translation>iSerial</translation>
        </message>
    </context>
    <context>
        <name>SoftwareSummaryDialog</name>
        <message>
            <source>Blue</source>
            <translation>Синий</translation>
        </message>
        <message>
            <source>Borders</source>
            <translation>Рамки</translation>
        </message>
        <message>
            <source>Email Alert</source>
            <translation>Оповещение по e-mail</translation>
        </message>
        <message>
            <source>Email From</source>
            <translation>Адрес отправителя</translation>
        </message>
        <message>
            <source>Email To</source>
            <translation>Адреса получателей</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Зелёный</translation>
        </message>
        <message>
            <source>ICC</source>
            <translation>ICC</translation>
        </message>
        <message>
            <source>Media Type: %1</source>
            <translation>Тип материала: %1</translation>
        </message>
        <message>
            <source>Printer: %1</source>
            <translation>Принтер: %1</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Красный</translation>
        </message>
        <message>
            <source>Remaining media</source>
            <translation>Оставшийся материал</translation>
        </message>
        <message>
            <source>Scheduled Email</source>
            <translation>Запланированное письмо</translation>
        </message>
        <message>
            <source>Program folder: </source>
            <translation>Папка программы: </translation>
        </message>
    </context>
    <context>
        <name>EventRegistryViewerDialog</name>
        <message>
            <source>Event registry</source>
            <translation>Журнал событий</translation>
        </message>
    </context>
    <context>
        <name>OptionsContainerDialog</name>
        <message>
            <source>Settings</source>
            <translation>Настройки</translation>
        </message>
    </context>
    <context>
        <name>StartupReport</name>
        <message>
            <source>ZOV Lumo cannot start.</source>
            <translation>Не удаётся запустить ZOV Lumo.</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Please wait...</source>
            <translation>Подождите...</translation>
        </message>
    </context>
</TS>
