<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>BorderListSettingTab</name>
        <message>
            <source>Add</source>
            <translation>Dodaj</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this border?</source>
            <translation>Czy na pewno chcesz usunąć tę ramkę?</translation>
        </message>
        <message>
            <source>Are you sure you want to remove this pattern?</source>
            <translation>Czy na pewno chcesz usunąć ten wzór?</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Select Print Size</source>
            <translation>Wybierz rozmiar wydruku</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Nie udało się zapisać ramek</translation>
        </message>
    </context>
    <context>
        <name>AvailableBorderWidget</name>
        <message>
            <source>Edit</source>
            <translation>Edytuj</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Włączone</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Usuń</translation>
        </message>
    </context>
    <context>
        <name>EditBorderDialog</name>
        <message>
            <source>%1 Horizontal</source>
            <translation>%1 poziomo</translation>
        </message>
        <message>
            <source>%1 Square</source>
            <translation>%1 kwadrat</translation>
        </message>
        <message>
            <source>%1 Vertical</source>
            <translation>%1 pionowo</translation>
        </message>
        <message>
            <source>A border or a pattern with this name already exists for this format</source>
            <translation>Ramka lub wzór o tej nazwie już istnieje dla tego formatu</translation>
        </message>
        <message>
            <source>A border with this name already exists for this format</source>
            <translation>Ramka o tej nazwie już istnieje dla tego formatu</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Wstecz</translation>
        </message>
        <message>
            <source>Border Name</source>
            <translation>Nazwa ramki</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Potwierdź</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importuj</translation>
        </message>
        <message>
            <source>JPG files (*.jpg *.jpeg)</source>
            <translation>Pliki JPG (*.jpg *.jpeg)</translation>
        </message>
        <message>
            <source>PNG files (*.png)</source>
            <translation>Pliki PNG (*.png)</translation>
        </message>
        <message>
            <source>Partial Matte Pattern</source>
            <translation>Wzór częściowego matu</translation>
        </message>
        <message>
            <source>Pattern Name</source>
            <translation>Nazwa wzoru</translation>
        </message>
        <message>
            <source>Standard Border</source>
            <translation>Ramka standardowa</translation>
        </message>
        <message>
            <source>The border has no transparent area</source>
            <translation>Ramka nie ma przezroczystego obszaru</translation>
        </message>
        <message>
            <source>The borders could not be saved</source>
            <translation>Nie udało się zapisać ramek</translation>
        </message>
        <message>
            <source>The image must be horizontal</source>
            <translation>Obraz musi być poziomy</translation>
        </message>
        <message>
            <source>The image must be vertical</source>
            <translation>Obraz musi być pionowy</translation>
        </message>
        <message>
            <source>The image must have the same aspect ratio of the selected format</source>
            <translation>Obraz musi mieć takie same proporcje jak wybrany format</translation>
        </message>
        <message>
            <source>The images could not be copied into the border's folder</source>
            <translation>Nie udało się skopiować obrazów do folderu ramki</translation>
        </message>
        <message>
            <source>The name must not be "." or ".." and must not contain "/" or "\"</source>
            <translation>Nazwa nie może być "." ani ".." i nie może zawierać "/" ani "\"</translation>
        </message>
        <message>
            <source>You must provide a name for the border</source>
            <translation>Musisz podać nazwę ramki</translation>
        </message>
        <message>
            <source>You must provide a vertical border</source>
            <translation>Musisz dostarczyć ramkę pionową</translation>
        </message>
        <message>
            <source>You must provide an horizontal border</source>
            <translation>Musisz dostarczyć ramkę poziomą</translation>
        </message>
    </context>
</TS>
