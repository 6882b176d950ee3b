<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The print file %1 that an earlier run left in the queue was removed: its photo %2 is still in the watch folder and is printed from there</source>
            <translation>Файл печати %1, оставленный в очереди предыдущим запуском, удалён: его фотография %2 всё ещё в отслеживаемой папке и печатается оттуда</translation>
        </message>
    </context>
</TS>
