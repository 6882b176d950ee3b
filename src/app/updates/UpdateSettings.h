#pragma once

#include <QString>

// Installation settings of the software and firmware updates: the update
// server of each (scheme, host and port) and the Ed25519 public key that
// checks what is downloaded from it (the base64 text of the key's DER form,
// the single line between the PEM file's BEGIN and END lines). The values
// come from the build configuration (a release's update settings, see the
// README); tests point them elsewhere.
class UpdateSettings
{
public:
    // Folder of the software updates: server followed by "/files/ZOVLM/Updates".
    static QString SoftwareBaseUrl();
    // Folder of the printer firmware: server followed by "/files/ZOVLM/Firmwares".
    static QString FirmwareBaseUrl();

    static QString SoftwareServer();
    static QString FirmwareServer();
    // Empty when the installation has none: then nothing is installed or
    // flashed.
    static QString SoftwarePublicKey();
    static QString FirmwarePublicKey();

    static void SetSoftwareServer(const QString &server);
    static void SetFirmwareServer(const QString &server);
    static void SetSoftwarePublicKey(const QString &key);
    static void SetFirmwarePublicKey(const QString &key);
    // Back to the installation's values.
    static void Reset();

    // Updates are set up: a server and a public key (software or firmware).
    // A build made without them takes no update.
    static bool IsSoftwareSetUp();
    static bool IsFirmwareSetUp();
    // Whether the build itself brought both for software and firmware.
    static bool BuildIsSetUp();
    // What the operator is told when they are not.
    static QString NotSetUpText();

    // Whether updates may be fetched from the server (scheme, host and
    // port): https:// with a host; plain http:// only for 127.0.0.1 or
    // localhost, and only in a build made for tests. Otherwise false, with
    // the reason for the operator in *reason.
    static bool IsAcceptedServer(const QString &server, QString *reason = nullptr);
    // The build takes a plain http:// server on this machine (tests).
    static bool LocalTestServerAllowed();

    // The largest update archive downloaded, in bytes (an installation
    // setting; tests make it smaller).
    static qint64 MaximumArchiveSize();
    static void SetMaximumArchiveSize(qint64 bytes);

    static const QString s_softwarePath;
    static const QString s_firmwarePath;
    // The folders below "/files/ZOVLM" as a signature names them: the
    // software's, and the one that holds a folder per printer model.
    static const QString s_softwareFolder;
    static const QString s_firmwareFolder;
};
