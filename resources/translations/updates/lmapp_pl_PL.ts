<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Aktualizacja firmware już trwa</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Sprawdź połączenie z internetem</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Pobieranie zakończone. Czy chcesz zaktualizować firmware?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Nie udało się pobrać firmware</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Nie udało się pobrać informacji o najnowszym firmware</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Nie udało się zaktualizować firmware</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware został zaktualizowany</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Dla tej drukarki nie są dostępne aktualizacje firmware</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nie udało się utworzyć prywatnego folderu tymczasowego</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Nie wyłączaj drukarki podczas aktualizacji firmware</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Firmware jest już aktualny</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Pakiet firmware został odrzucony; niczego nie zapisano</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Drukarka musi być bezczynna, aby przeprowadzić aktualizację</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Serwer aktualizacji nie wskazał żadnego prawidłowego archiwum firmware</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Poczekaj, aż się zakończy</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Drukarka nie jest już podłączona</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>nieznana</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Sprawdź połączenie z internetem</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Pobieranie zakończone. Czy chcesz teraz zaktualizować program?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Nie udało się pobrać aktualizacji</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Nie udało się pobrać informacji o najnowszej wersji programu</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nie udało się utworzyć prywatnego folderu tymczasowego</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Program jest już aktualny</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Stacja działa dalej; aktualizacja pozostaje gotowa</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>Archiwum aktualizacji nie zawiera pakietu "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Nie udało się przekazać aktualizacji do instalatora pakietów</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Pakiet aktualizacji został odrzucony; niczego nie zainstalowano</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Serwer aktualizacji nie wskazał żadnego prawidłowego archiwum aktualizacji</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Spowoduje to zamknięcie programu</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Folder o tej nazwie już istnieje</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Nie udało się utworzyć prywatnego folderu do importu</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Nie ma nic do wyeksportowania</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Nie udało się umieścić archiwum na miejscu</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Nie udało się rozpakować archiwum (może zawierać dowiązania)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Nie udało się zapisać archiwum w tym folderze</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Folder archiwum nie istnieje</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Nie udało się ustawić uprawnień archiwum</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>Folder "%1" nie istnieje</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Program zip zakończył się błędem</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Nie można wyeksportować folderu "%1": %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Nie skonfigurowano klucza publicznego do sprawdzenia pakietu</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Skonfigurowany klucz publiczny jest nieprawidłowy</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Nie udało się odczytać pakietu</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Nie udało się sprawdzić podpisu pakietu</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Podpis pakietu się nie zgadza</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Brak podpisu pakietu lub jest on nieprawidłowy</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Zawartość pakietu nie zgadza się z jego podpisem</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Pakiet firmware nie zawiera swojego pliku firmware</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Pakiet firmware nie zawiera pliku danych kolorów "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Pakiet firmware nie wskazuje pliku firmware</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Nie udało się rozpakować pakietu</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Pakiet jest podpisany dla folderu "%1", a nie dla "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Pakiet jest podpisany jako wersja %1, ale serwer aktualizacji zapowiedział wersję %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Wersja pakietu %1 nie jest nowsza niż zainstalowana wersja %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Serwer wysłał więcej niż %1 bajtów dozwolonych dla tego pliku; pobieranie zostało anulowane</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Serwer zapowiedział %1 bajtów, więcej niż %2 bajtów dozwolonych dla tego pliku; pobieranie zostało anulowane</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Pobieranie utknęło: brak danych od %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Serwer aktualizacji "%1" został odrzucony: aktualizacje są przyjmowane tylko przez https://</translation>
        </message>
    </context>
</TS>
