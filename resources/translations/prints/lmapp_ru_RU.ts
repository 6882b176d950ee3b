<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>PrintsSettingTab</name>
        <message>
            <source>%1 of %2 images could not be prepared for printing; the others were sent to the print queue</source>
            <translation>Не удалось подготовить к печати изображений: %1 из %2; остальные отправлены в очередь печати</translation>
        </message>
        <message>
            <source>For duplex formats you have to provide an even number of images</source>
            <translation>Для форматов двусторонней печати нужно чётное количество изображений</translation>
        </message>
        <message>
            <source>Images sent to print queue</source>
            <translation>Изображения отправлены в очередь печати</translation>
        </message>
        <message>
            <source>No format selected</source>
            <translation>Формат не выбран</translation>
        </message>
        <message>
            <source>No photos selected</source>
            <translation>Фотографии не выбраны</translation>
        </message>
        <message>
            <source>No printers found for selected format</source>
            <translation>Для выбранного формата не найдено ни одного принтера</translation>
        </message>
        <message>
            <source>Please wait until all the images are completely loaded</source>
            <translation>Дождитесь полной загрузки всех изображений</translation>
        </message>
        <message>
            <source>Please wait until the images are sent to the print queue</source>
            <translation>Дождитесь отправки изображений в очередь печати</translation>
        </message>
        <message>
            <source>Print can’t be fulfilled because of less media panel</source>
            <translation>Печать невозможна: недостаточно материала</translation>
        </message>
        <message>
            <source>Processing images... %1/%2</source>
            <translation>Обработка изображений... %1/%2</translation>
        </message>
        <message>
            <source>Selected images: %1</source>
            <translation>Выбрано изображений: %1</translation>
        </message>
        <message>
            <source>prints_tab_name</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>prints_tab_title</source>
            <translation>Импортируйте или перетащите фотографии, выберите формат печати и нажмите «Печать»</translation>
        </message>
        <message>
            <source>Image Files</source>
            <translation>Файлы изображений</translation>
        </message>
    </context>
</TS>
