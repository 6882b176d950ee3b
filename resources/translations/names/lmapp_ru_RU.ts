<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The name of the photo %1 in %2 is not valid UTF-8: it was renamed %3 so that it can be printed</source>
            <translation>Имя фотографии %1 в %2 не является корректным UTF-8: она переименована в %3, чтобы её можно было напечатать</translation>
        </message>
        <message>
            <source>The photo %1 in %2 is not printed: its name is not valid UTF-8 and it could not be renamed (%3); give it another name to print it</source>
            <translation>Фотография %1 в %2 не печатается: её имя не является корректным UTF-8, и её не удалось переименовать (%3); переименуйте её, чтобы напечатать</translation>
        </message>
        <message>
            <source>the name of its print file is too long for the file system (give it a shorter name)</source>
            <translation>имя его файла печати слишком длинное для файловой системы (дайте ему более короткое имя)</translation>
        </message>
    </context>
</TS>
