<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Aktualizace firmwaru již probíhá</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Zkontrolujte připojení k internetu</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Stahování dokončeno. Chcete aktualizovat firmware?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Firmware nelze stáhnout</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Informace o nejnovějším firmwaru nelze získat</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Firmware nelze aktualizovat</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware byl aktualizován</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Pro tuto tiskárnu nejsou k dispozici žádné aktualizace firmwaru</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nelze vytvořit soukromou dočasnou složku</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Během aktualizace firmwaru tiskárnu nevypínejte</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Firmware je již aktuální</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Balíček firmwaru byl odmítnut; nic nebylo zapsáno</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Pro provedení aktualizace musí být tiskárna nečinná</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Aktualizační server neuvedl žádný platný archiv firmwaru</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Počkejte, až skončí</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Tiskárna již není připojena</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>neznámá</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Zkontrolujte připojení k internetu</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Stahování dokončeno. Chcete nyní aktualizovat program?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Aktualizaci nelze stáhnout</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Informace o nejnovější verzi programu nelze získat</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nelze vytvořit soukromou dočasnou složku</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Program je již aktuální</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Stanice běží dál; aktualizace zůstává připravena</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>Archiv aktualizace neobsahuje balíček "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Aktualizaci nelze předat instalátoru balíčků</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Balíček aktualizace byl odmítnut; nic nebylo nainstalováno</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Aktualizační server neuvedl žádný platný archiv aktualizace</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Program se tím zavře</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Složka s tímto názvem již existuje</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Pro import nelze vytvořit soukromou složku</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Není co exportovat</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Archiv nelze umístit na jeho místo</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Archiv nelze rozbalit (může obsahovat odkazy)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Archiv nelze do této složky zapsat</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Složka archivu neexistuje</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Oprávnění archivu nelze nastavit</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>Složka "%1" neexistuje</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Program zip selhal</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Složku "%1" nelze exportovat: %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Pro kontrolu balíčku není nastaven žádný veřejný klíč</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Nastavený veřejný klíč není platný</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Balíček nelze přečíst</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Podpis balíčku nelze ověřit</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Podpis balíčku nesouhlasí</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Podpis balíčku chybí nebo je poškozený</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Obsah balíčku neodpovídá jeho podpisu</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Balíček firmwaru neobsahuje svůj soubor firmwaru</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Balíček firmwaru neobsahuje soubor barevných dat "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Balíček firmwaru neuvádí žádný soubor firmwaru</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Balíček nelze rozbalit</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Balíček je podepsán pro složku "%1", ne pro "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Balíček je podepsán jako verze %1, ale server aktualizací ohlásil verzi %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Verze balíčku %1 není novější než nainstalovaná verze %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Server poslal více než %1 bajtů povolených pro tento soubor; stahování bylo zrušeno</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Server ohlásil %1 bajtů, více než %2 bajtů povolených pro tento soubor; stahování bylo zrušeno</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Stahování se zastavilo: žádná data po dobu %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Server aktualizací "%1" je odmítnut: aktualizace se přijímají pouze přes https://</translation>
        </message>
    </context>
</TS>
