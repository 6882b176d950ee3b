<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>IcmSettingTab</name>
        <message>
            <source>Add Profile...</source>
            <translation>Добавить профиль...</translation>
        </message>
        <message>
            <source>Current Profile</source>
            <translation>Текущий профиль</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Printer</source>
            <translation>Принтер</translation>
        </message>
        <message>
            <source>The file %1 is not a color profile whose information can be read. It was not added.</source>
            <translation>Файл %1 не является цветовым профилем с читаемыми сведениями. Он не был добавлен.</translation>
        </message>
        <message>
            <source>The profile %1 already exists for this model. Please rename the profile you are adding and try again.</source>
            <translation>Профиль %1 для этой модели уже существует. Переименуйте добавляемый профиль и повторите попытку.</translation>
        </message>
        <message>
            <source>The settings could not be saved</source>
            <translation>Не удалось сохранить настройки</translation>
        </message>
        <message>
            <source>icm_tab_name</source>
            <translation>Профили ICC</translation>
        </message>
        <message>
            <source>Color profile files</source>
            <translation>Цветовые профили</translation>
        </message>
    </context>
</TS>
