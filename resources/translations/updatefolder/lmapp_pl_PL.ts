<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>The folder %1 belongs to another user</source>
            <translation>Folder %1 należy do innego użytkownika</translation>
        </message>
        <message>
            <source>The folder %1 could not be made private: %2</source>
            <translation>Nie udało się ustawić folderu %1 jako prywatnego: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be made: %2</source>
            <translation>Nie udało się utworzyć folderu %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 could not be opened: %2</source>
            <translation>Nie udało się otworzyć folderu %1: %2</translation>
        </message>
        <message>
            <source>The folder %1 is a link; updates are kept only in a folder of the station's own</source>
            <translation>Folder %1 jest dowiązaniem; aktualizacje są przechowywane tylko we własnym folderze stacji</translation>
        </message>
        <message>
            <source>The kept package %1 was changed after it was verified</source>
            <translation>Przechowywany pakiet %1 został zmieniony po weryfikacji</translation>
        </message>
        <message>
            <source>The station's folder is not known</source>
            <translation>Folder stacji jest nieznany</translation>
        </message>
    </context>
</TS>
