<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The lock file %1 of the station cannot be opened or locked (%2); this station does not start, so that no photo is printed twice</source>
            <translation>Файл блокировки станции %1 не удаётся открыть или заблокировать (%2); эта станция не запускается, чтобы ни одна фотография не была напечатана дважды</translation>
        </message>
    </context>
</TS>
