<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>LMApplication</name>
        <message>
            <source>The file %1 has been prepared for printing but could neither be deleted from the watch folder %2 nor put back: it is there as the hidden file %3 until it can be deleted, at the latest at the next start. It is not printed again</source>
            <translation>Plik %1 został przygotowany do druku, ale nie udało się go ani usunąć z obserwowanego folderu %2, ani przywrócić: leży tam jako ukryty plik %3, dopóki nie będzie można go usunąć, najpóźniej przy następnym uruchomieniu. Nie jest drukowany ponownie</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it could not be put back: rename it to print it</source>
            <translation>Ukryty plik %1 w obserwowanym folderze %2 to zdjęcie, które zwalniało wcześniejsze uruchomienie, i nie pozostał po nim żaden plik wydruku; nie udało się go przywrócić: zmień jego nazwę, aby je wydrukować</translation>
        </message>
        <message>
            <source>The hidden file %1 in the watch folder %2 is a photo an earlier run was releasing, and no print file is left of it; it was put back as %3 and is printed</source>
            <translation>Ukryty plik %1 w obserwowanym folderze %2 to zdjęcie, które zwalniało wcześniejsze uruchomienie, i nie pozostał po nim żaden plik wydruku; przywrócono je jako %3 i jest drukowane</translation>
        </message>
    </context>
</TS>
