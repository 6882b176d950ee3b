<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>Aktualizácia firmvéru už prebieha</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Skontrolujte pripojenie k internetu</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Sťahovanie dokončené. Chcete aktualizovať firmvér?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Firmvér nie je možné stiahnuť</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Informácie o najnovšom firmvéri nie je možné získať</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Firmvér nie je možné aktualizovať</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmvér bol aktualizovaný</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>Pre túto tlačiareň nie sú k dispozícii žiadne aktualizácie firmvéru</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nie je možné vytvoriť súkromný dočasný priečinok</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Počas aktualizácie firmvéru tlačiareň nevypínajte</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>Firmvér je už aktuálny</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>Balík firmvéru bol odmietnutý; nič nebolo zapísané</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>Na vykonanie aktualizácie musí byť tlačiareň nečinná</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>Aktualizačný server neuviedol žiadny platný archív firmvéru</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Počkajte, kým sa skončí</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>Tlačiareň už nie je pripojená</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>neznáma</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Skontrolujte pripojenie k internetu</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Sťahovanie dokončené. Chcete teraz aktualizovať program?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Aktualizáciu nie je možné stiahnuť</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Informácie o najnovšej verzii programu nie je možné získať</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>Nie je možné vytvoriť súkromný dočasný priečinok</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>Program je už aktuálny</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>Stanica beží ďalej; aktualizácia zostáva pripravená</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>Archív aktualizácie neobsahuje balík "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>Aktualizáciu nie je možné odovzdať inštalátoru balíkov</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>Balík aktualizácie bol odmietnutý; nič nebolo nainštalované</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>Aktualizačný server neuviedol žiadny platný archív aktualizácie</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>Program sa tým zatvorí</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>Priečinok s týmto názvom už existuje</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>Na import nie je možné vytvoriť súkromný priečinok</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Nie je čo exportovať</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>Archív nie je možné umiestniť na jeho miesto</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>Archív nie je možné rozbaliť (môže obsahovať odkazy)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>Archív nie je možné zapísať do tohto priečinka</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>Priečinok archívu neexistuje</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>Oprávnenia archívu nie je možné nastaviť</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>Priečinok "%1" neexistuje</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>Program zip zlyhal</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>Priečinok "%1" nie je možné exportovať: %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>Na kontrolu balíka nie je nastavený žiadny verejný kľúč</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>Nastavený verejný kľúč nie je platný</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>Balík nie je možné prečítať</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>Podpis balíka nie je možné overiť</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>Podpis balíka nesúhlasí</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>Podpis balíka chýba alebo je poškodený</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>Obsah balíka nezodpovedá jeho podpisu</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>Balík firmvéru neobsahuje svoj súbor firmvéru</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>Balík firmvéru neobsahuje súbor farebných údajov "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>Balík firmvéru neuvádza žiadny súbor firmvéru</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>Balík nie je možné rozbaliť</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>Balík je podpísaný pre priečinok "%1", nie pre "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>Balík je podpísaný ako verzia %1, ale server aktualizácií ohlásil verziu %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>Verzia balíka %1 nie je novšia než nainštalovaná verzia %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>Server poslal viac než %1 bajtov povolených pre tento súbor; sťahovanie bolo zrušené</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>Server ohlásil %1 bajtov, viac než %2 bajtov povolených pre tento súbor; sťahovanie bolo zrušené</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>Sťahovanie sa zastavilo: žiadne dáta počas %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>Server aktualizácií "%1" je odmietnutý: aktualizácie sa prijímajú iba cez https://</translation>
        </message>
    </context>
</TS>
