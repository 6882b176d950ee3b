<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMRepository</name>
        <message>
            <source>with it the borders files of the formats would hold more than %1 MiB together, the most the station reads</source>
            <translation>с ним файлы рамок всех форматов вместе заняли бы более %1 МиБ — больше, чем читает станция</translation>
        </message>
        <message>
            <source>with it the formats would have more than %1 borders and patterns together, the most the station reads</source>
            <translation>с ним у всех форматов вместе было бы более %1 рамок и узоров — больше, чем читает станция</translation>
        </message>
    </context>
    <context>
        <name>XmlConverter</name>
        <message>
            <source>The element "%1" has the attribute "%2", which the station never writes.</source>
            <translation>У элемента «%1» есть атрибут «%2», который станция никогда не записывает.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2" more than once.</source>
            <translation>Элемент «%1» содержит «%2» более одного раза.</translation>
        </message>
        <message>
            <source>The element "%1" holds "%2", which the station never writes there.</source>
            <translation>Элемент «%1» содержит «%2», который станция там никогда не записывает.</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>The formats already have %1 borders and patterns together, the most the station holds. Remove one of any format to add another.</source>
            <translation>У всех форматов вместе уже %1 рамок и узоров — больше станция не вмещает. Удалите один из любого формата, чтобы добавить новый.</translation>
        </message>
    </context>
    <context>
        <name>FolderSwap</name>
        <message>
            <source>A settings import cut short was undone at the start: the earlier folder "%1" is back in the repository, and the folder that stood in its place was kept as %2, since the station cannot tell whether the import made it. Look at it and remove it when it is not needed.</source>
            <translation>При запуске отменён прерванный импорт настроек: прежняя папка «%1» снова в репозитории, а папка, стоявшая на её месте, сохранена как %2, поскольку станция не может определить, создал ли её импорт. Просмотрите её и удалите, когда она не нужна.</translation>
        </message>
    </context>
    <context>
        <name>LogArchive</name>
        <message>
            <source>%1 files whose names hold control characters or are not valid UTF-8 were left out: no log is named so</source>
            <translation>Пропущено файлов с управляющими символами или недопустимым UTF-8 в имени: %1 (журналы так не называются)</translation>
        </message>
    </context>
    <context>
        <name>LMApplication</name>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2) and could not be moved aside (%3): the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Список уже сообщённых символических ссылок, %1, не удаётся прочитать (%2), и его не удалось отложить в сторону (%3): символические ссылки, находящиеся сейчас в отслеживаемых папках, не печатаются и больше не перечисляются по отдельности</translation>
        </message>
        <message>
            <source>The list of symbolic links already named, %1, cannot be read (%2); it was kept as %3: the symbolic links now in the watch folders are not printed and are not named again one by one</source>
            <translation>Список уже сообщённых символических ссылок, %1, не удаётся прочитать (%2); он сохранён как %3: символические ссылки, находящиеся сейчас в отслеживаемых папках, не печатаются и больше не перечисляются по отдельности</translation>
        </message>
        <message>
            <source>The watch folders hold more than %L1 symbolic links: none of them is printed, and the links beyond the first %L1 are not named one by one</source>
            <translation>В отслеживаемых папках больше %L1 символических ссылок: ни одна из них не печатается, а ссылки сверх первых %L1 не перечисляются по отдельности</translation>
        </message>
    </context>
</TS>
