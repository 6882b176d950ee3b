<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>FirmwareUpdateFlow</name>
        <message>
            <source>A firmware update is already running</source>
            <translation>A firmware update is already running</translation>
        </message>
        <message>
            <source>Check your internet connection</source>
            <translation>Check your internet connection</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the firmware?</source>
            <translation>Download completed. Would you like to update the firmware?</translation>
        </message>
        <message>
            <source>Failed to download firmware</source>
            <translation>Failed to download firmware</translation>
        </message>
        <message>
            <source>Failed to retrieve latest firmware info</source>
            <translation>Failed to retrieve latest firmware info</translation>
        </message>
        <message>
            <source>Failed to update firmware</source>
            <translation>Failed to update firmware</translation>
        </message>
        <message>
            <source>Firmware updated successfully</source>
            <translation>Firmware updated successfully</translation>
        </message>
        <message>
            <source>No firmware updates are offered for this printer</source>
            <translation>No firmware updates are offered for this printer</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>No private temporary folder could be made</translation>
        </message>
        <message>
            <source>Please do not turn off the printer while updating the firmware</source>
            <translation>Please do not turn off the printer while updating the firmware</translation>
        </message>
        <message>
            <source>The firmware is already up to date</source>
            <translation>The firmware is already up to date</translation>
        </message>
        <message>
            <source>The firmware package was refused; nothing was flashed</source>
            <translation>The firmware package was refused; nothing was flashed</translation>
        </message>
        <message>
            <source>The printer must be idling to perform the update</source>
            <translation>The printer must be idling to perform the update</translation>
        </message>
        <message>
            <source>The update server named no valid firmware archive</source>
            <translation>The update server named no valid firmware archive</translation>
        </message>
        <message>
            <source>Wait until it has ended</source>
            <translation>Wait until it has ended</translation>
        </message>
        <message>
            <source>The printer is no longer connected</source>
            <translation>The printer is no longer connected</translation>
        </message>
        <message>
            <source>unknown</source>
            <translation>unknown</translation>
        </message>
    </context>
    <context>
        <name>SoftwareUpdateFlow</name>
        <message>
            <source>Check your internet connection</source>
            <translation>Check your internet connection</translation>
        </message>
        <message>
            <source>Download completed. Would you like to update the software now?</source>
            <translation>Download completed. Would you like to update the software now?</translation>
        </message>
        <message>
            <source>Failed to download update</source>
            <translation>Failed to download update</translation>
        </message>
        <message>
            <source>Failed to retrieve latest software info</source>
            <translation>Failed to retrieve latest software info</translation>
        </message>
        <message>
            <source>No private temporary folder could be made</source>
            <translation>No private temporary folder could be made</translation>
        </message>
        <message>
            <source>The software is already up to date</source>
            <translation>The software is already up to date</translation>
        </message>
        <message>
            <source>The station keeps running; the update stays ready</source>
            <translation>The station keeps running; the update stays ready</translation>
        </message>
        <message>
            <source>The update archive holds no package "%1"</source>
            <translation>The update archive holds no package "%1"</translation>
        </message>
        <message>
            <source>The update could not be handed to the package installer</source>
            <translation>The update could not be handed to the package installer</translation>
        </message>
        <message>
            <source>The update package was refused; nothing was installed</source>
            <translation>The update package was refused; nothing was installed</translation>
        </message>
        <message>
            <source>The update server named no valid update archive</source>
            <translation>The update server named no valid update archive</translation>
        </message>
        <message>
            <source>This will cause the software to close</source>
            <translation>This will cause the software to close</translation>
        </message>
    </context>
    <context>
        <name>SettingsArchive</name>
        <message>
            <source>A folder of that name exists</source>
            <translation>A folder of that name exists</translation>
        </message>
        <message>
            <source>No private folder could be made for the import</source>
            <translation>No private folder could be made for the import</translation>
        </message>
        <message>
            <source>Nothing to export</source>
            <translation>Nothing to export</translation>
        </message>
        <message>
            <source>The archive could not be put in place</source>
            <translation>The archive could not be put in place</translation>
        </message>
        <message>
            <source>The archive could not be unpacked (it may hold links)</source>
            <translation>The archive could not be unpacked (it may hold links)</translation>
        </message>
        <message>
            <source>The archive could not be written in that folder</source>
            <translation>The archive could not be written in that folder</translation>
        </message>
        <message>
            <source>The archive's folder does not exist</source>
            <translation>The archive's folder does not exist</translation>
        </message>
        <message>
            <source>The archive's permissions could not be set</source>
            <translation>The archive's permissions could not be set</translation>
        </message>
        <message>
            <source>The folder "%1" does not exist</source>
            <translation>The folder "%1" does not exist</translation>
        </message>
        <message>
            <source>The zip program failed</source>
            <translation>The zip program failed</translation>
        </message>
        <message>
            <source>The folder "%1" cannot be exported: %2</source>
            <translation>The folder "%1" cannot be exported: %2</translation>
        </message>
    </context>
    <context>
        <name>PackageSignature</name>
        <message>
            <source>No public key is configured to check the package</source>
            <translation>No public key is configured to check the package</translation>
        </message>
        <message>
            <source>The configured public key is not valid</source>
            <translation>The configured public key is not valid</translation>
        </message>
        <message>
            <source>The package could not be read</source>
            <translation>The package could not be read</translation>
        </message>
        <message>
            <source>The package signature could not be checked</source>
            <translation>The package signature could not be checked</translation>
        </message>
        <message>
            <source>The package signature does not match</source>
            <translation>The package signature does not match</translation>
        </message>
        <message>
            <source>The package signature is missing or malformed</source>
            <translation>The package signature is missing or malformed</translation>
        </message>
        <message>
            <source>The package's contents do not match its signature</source>
            <translation>The package's contents do not match its signature</translation>
        </message>
    </context>
    <context>
        <name>FirmwarePackage</name>
        <message>
            <source>The firmware package does not hold its firmware file</source>
            <translation>The firmware package does not hold its firmware file</translation>
        </message>
        <message>
            <source>The firmware package does not hold the colour data file "%1"</source>
            <translation>The firmware package does not hold the colour data file "%1"</translation>
        </message>
        <message>
            <source>The firmware package names no firmware file</source>
            <translation>The firmware package names no firmware file</translation>
        </message>
    </context>
    <context>
        <name>VerifiedUnpack</name>
        <message>
            <source>The package could not be unpacked</source>
            <translation>The package could not be unpacked</translation>
        </message>
        <message>
            <source>The package is signed for the folder "%1", not for "%2"</source>
            <translation>The package is signed for the folder "%1", not for "%2"</translation>
        </message>
        <message>
            <source>The package is signed as version %1, but the update server announced version %2</source>
            <translation>The package is signed as version %1, but the update server announced version %2</translation>
        </message>
        <message>
            <source>The package's version %1 is not newer than the installed version %2</source>
            <translation>The package's version %1 is not newer than the installed version %2</translation>
        </message>
    </context>
    <context>
        <name>DownloadManager</name>
        <message>
            <source>The server sent more than the %1 bytes allowed for this file; the download was cancelled</source>
            <translation>The server sent more than the %1 bytes allowed for this file; the download was cancelled</translation>
        </message>
        <message>
            <source>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</source>
            <translation>The server announced %1 bytes, more than the %2 bytes allowed for this file; the download was cancelled</translation>
        </message>
        <message>
            <source>The download stalled: no data for %1 s</source>
            <translation>The download stalled: no data for %1 s</translation>
        </message>
    </context>
    <context>
        <name>UpdateSettings</name>
        <message>
            <source>The update server "%1" is refused: updates are only taken over https://</source>
            <translation>The update server "%1" is refused: updates are only taken over https://</translation>
        </message>
    </context>
</TS>
