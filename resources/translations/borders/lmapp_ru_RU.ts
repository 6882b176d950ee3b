<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Вы уверены, что хотите удалить эту рамку?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Вы уверены, что хотите удалить этот шаблон?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Выберите формат печати</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Не удалось сохранить рамки</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Изменить</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Включено</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 горизонтальная</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 квадратная</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 вертикальная</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Рамка или шаблон с таким именем для этого формата уже существует</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Рамка с таким именем для этого формата уже существует</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Имя рамки</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Подтвердить</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Файлы JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Файлы PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Шаблон частичного матирования</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Имя шаблона</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Обычная рамка</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>В рамке нет прозрачной области</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Не удалось сохранить рамки</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Изображение должно быть горизонтальным</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Изображение должно быть вертикальным</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Соотношение сторон изображения должно совпадать с выбранным форматом</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Не удалось скопировать изображения в папку рамки</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Имя не может быть "." или ".." и не может содержать "/" или "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Необходимо указать имя рамки</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Необходимо предоставить вертикальную рамку</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Необходимо предоставить горизонтальную рамку</translation>
        </message>
    </context>
</TS>
