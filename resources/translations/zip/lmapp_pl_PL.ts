<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>ZipHelper</name>
        <message>
            <source>The archive could not be unpacked</source>
            <translation>Nie udało się rozpakować archiwum</translation>
        </message>
        <message>
            <source>A file name holds a line break</source>
            <translation>Nazwa pliku zawiera znak końca wiersza</translation>
        </message>
        <message>
            <source>The archive holds %1 entries, more than the %2 allowed</source>
            <translation>Archiwum zawiera %1 wpisów, więcej niż dozwolone %2</translation>
        </message>
        <message>
            <source>The entries of the archive cannot be read</source>
            <translation>Nie można odczytać wpisów archiwum</translation>
        </message>
        <message>
            <source>The archive holds a symbolic link: %1</source>
            <translation>Archiwum zawiera dowiązanie symboliczne: %1</translation>
        </message>
        <message>
            <source>The size of the archive's content cannot be read</source>
            <translation>Nie można odczytać rozmiaru zawartości archiwum</translation>
        </message>
        <message>
            <source>The archive unpacks to %1 bytes, more than the %2 allowed</source>
            <translation>Archiwum po rozpakowaniu zajmuje %1 bajtów, więcej niż dozwolone %2</translation>
        </message>
        <message>
            <source>The archive was refused while unpacking: %1</source>
            <translation>Archiwum zostało odrzucone podczas rozpakowywania: %1</translation>
        </message>
        <message>
            <source>The archive was refused: %1</source>
            <translation>Archiwum zostało odrzucone: %1</translation>
        </message>
        <message>
            <source>The archive holds an entry outside its folder: %1</source>
            <translation>Archiwum zawiera wpis spoza swojego folderu: %1</translation>
        </message>
        <message>
            <source>The file is not a readable ZIP archive</source>
            <translation>Plik nie jest czytelnym archiwum ZIP</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Program zip zakończył się błędem</translation>
        </message>
    </context>
</TS>
