<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>XmlConverter</name>
        <message>
            <source>%1 (line %2, column %3)</source>
            <translation>%1 (строка %2, столбец %3)</translation>
        </message>
        <message>
            <source>A document type declaration is not taken.</source>
            <translation>Объявление типа документа не принимается.</translation>
        </message>
        <message>
            <source>An element was expected.</source>
            <translation>Ожидался элемент.</translation>
        </message>
        <message>
            <source>The element "%1" has more than %2 attributes.</source>
            <translation>У элемента «%1» больше %2 атрибутов.</translation>
        </message>
        <message>
            <source>The element "%1" holds more than %2 elements.</source>
            <translation>Элемент «%1» содержит больше %2 элементов.</translation>
        </message>
        <message>
            <source>The element "%1" holds the element "%2"; a value holds text only.</source>
            <translation>Элемент «%1» содержит элемент «%2»; значение содержит только текст.</translation>
        </message>
        <message>
            <source>The entity "%1" is not taken.</source>
            <translation>Сущность «%1» не принимается.</translation>
        </message>
        <message>
            <source>The text holds no XML element.</source>
            <translation>Текст не содержит ни одного элемента XML.</translation>
        </message>
    </context>
    <context>
        <name>LMRepository</name>
        <message>
            <source>"%1" stands where "Border" belongs</source>
            <translation>на месте «Border» стоит «%1»</translation>
        </message>
        <message>
            <source>"%1" stands where "Borders" belongs</source>
            <translation>на месте «Borders» стоит «%1»</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); it was kept as %3 and the format has no borders until they are added again</source>
            <translation>Файл рамок %1 не читается (%2); он сохранён как %3, и у формата нет рамок, пока их не добавят снова</translation>
        </message>
        <message>
            <source>The borders file %1 cannot be read (%2); the format has no borders and the file could not be kept aside: the next save of this format's borders replaces it</source>
            <translation>Файл рамок %1 не читается (%2); у формата нет рамок, а файл не удалось отложить: следующее сохранение рамок этого формата заменит его</translation>
        </message>
        <message>
            <source>it holds a document type declaration or an entity</source>
            <translation>он содержит объявление типа документа или сущность</translation>
        </message>
        <message>
            <source>it holds more than %1 KiB</source>
            <translation>его размер больше %1 КиБ</translation>
        </message>
        <message>
            <source>it holds more than %1 borders</source>
            <translation>он содержит больше %1 рамок</translation>
        </message>
        <message>
            <source>it holds no "Borders" element</source>
            <translation>он не содержит элемента «Borders»</translation>
        </message>
        <message>
            <source>it is not a plain file that can be read: %1</source>
            <translation>это не обычный читаемый файл: %1</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A borders file in the archive cannot be read: %1</source>
            <translation>Файл рамок в архиве не читается: %1</translation>
        </message>
        <message>
            <source>The settings file in the archive is not a settings file of this station: %1</source>
            <translation>Файл настроек в архиве не является файлом настроек этой станции: %1</translation>
        </message>
    </context>
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>This format already has %1 borders and patterns, the most it can hold. Remove one to add another.</source>
            <translation>У этого формата уже %1 рамок и узоров — больше он не вмещает. Удалите один, чтобы добавить новый.</translation>
        </message>
    </context>
</TS>
