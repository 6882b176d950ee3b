/*
 * Holds the update servers, public keys and archive size limit in one process-wide Values record,
 * seeded from build-time macros and changed by the setters. Every read and write of that record
 * happens under s_mutex. Readers normalise on the way out (servers lose trailing slashes, keys are
 * trimmed), so setters store text as given. BuildIsSetUp works from the build values and
 * IsAcceptedServer from its argument, neither from the setters' overrides.
 */
#include "UpdateSettings.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QUrl>

#ifndef ZOVLUMO_SOFTWARE_UPDATE_SERVER
// Each macro may be given at build time; these fallbacks apply only when it is not.
#define ZOVLUMO_SOFTWARE_UPDATE_SERVER ""
#endif
#ifndef ZOVLUMO_FIRMWARE_UPDATE_SERVER
#define ZOVLUMO_FIRMWARE_UPDATE_SERVER ""
#endif
#ifndef ZOVLUMO_SOFTWARE_PUBLIC_KEY
#define ZOVLUMO_SOFTWARE_PUBLIC_KEY ""
#endif
#ifndef ZOVLUMO_FIRMWARE_PUBLIC_KEY
#define ZOVLUMO_FIRMWARE_PUBLIC_KEY ""
#endif
#ifndef ZOVLUMO_LOCAL_TEST_SERVER
#define ZOVLUMO_LOCAL_TEST_SERVER 0
#endif
#ifndef ZOVLUMO_MAX_UPDATE_ARCHIVE_MB
// In MiB; this fallback gives 512 * 1024 * 1024 = 536870912 bytes.
#define ZOVLUMO_MAX_UPDATE_ARCHIVE_MB 512
#endif

const QString UpdateSettings::s_softwareFolder = QStringLiteral("Updates");
const QString UpdateSettings::s_firmwareFolder = QStringLiteral("Firmwares");
const QString UpdateSettings::s_softwarePath = QStringLiteral("/files/ZOVLM/") + UpdateSettings::s_softwareFolder;
const QString UpdateSettings::s_firmwarePath = QStringLiteral("/files/ZOVLM/") + UpdateSettings::s_firmwareFolder;

namespace {

// The software update key this build takes updates under, as text in a
// section of the program of its own: tools/publish_update.sh reads it from
// there to check that a release takes the updates of the key it is signed
// with (the firmware key and the servers are elsewhere in the program). The
// station reads the key from the same bytes.
[[gnu::used, gnu::section(".zovlumo_software_key")]] const char s_softwareKeyText[] = ZOVLUMO_SOFTWARE_PUBLIC_KEY;

// The current settings; only values() hands out the one instance.
struct Values
{
    QString softwareServer;
    QString firmwareServer;
    QString softwareKey;
    QString firmwareKey;
    qint64 maximumArchiveSize;
};

Values installationValues()
{
    // The cast to qint64 comes before the multiplication so that a large MiB count does not
    // overflow int. The software key is read from the sectioned array rather than from the macro.
    return {QStringLiteral(ZOVLUMO_SOFTWARE_UPDATE_SERVER), QStringLiteral(ZOVLUMO_FIRMWARE_UPDATE_SERVER),
            QString::fromLatin1(s_softwareKeyText), QStringLiteral(ZOVLUMO_FIRMWARE_PUBLIC_KEY),
            qint64(ZOVLUMO_MAX_UPDATE_ARCHIVE_MB) * 1024 * 1024};
}

// Guards values(): each accessor below holds it for the whole read or write.
QMutex s_mutex;

Values &values()
{
    // Built from the build values on first use; C++ makes this initialisation itself thread-safe.
    static Values v = installationValues();
    return v;
}

QString withoutTrailingSlash(QString server)
{
    server = server.trimmed();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

} // namespace

QString UpdateSettings::SoftwareBaseUrl()
{
    return SoftwareServer() + s_softwarePath;
}

QString UpdateSettings::FirmwareBaseUrl()
{
    return FirmwareServer() + s_firmwarePath;
}

QString UpdateSettings::SoftwareServer()
{
    QMutexLocker locker(&s_mutex);
    return withoutTrailingSlash(values().softwareServer);
}

QString UpdateSettings::FirmwareServer()
{
    QMutexLocker locker(&s_mutex);
    return withoutTrailingSlash(values().firmwareServer);
}

QString UpdateSettings::SoftwarePublicKey()
{
    QMutexLocker locker(&s_mutex);
    return values().softwareKey.trimmed();
}

QString UpdateSettings::FirmwarePublicKey()
{
    QMutexLocker locker(&s_mutex);
    return values().firmwareKey.trimmed();
}

void UpdateSettings::SetSoftwareServer(const QString &server)
{
    QMutexLocker locker(&s_mutex);
    values().softwareServer = server;
}

void UpdateSettings::SetFirmwareServer(const QString &server)
{
    QMutexLocker locker(&s_mutex);
    values().firmwareServer = server;
}

void UpdateSettings::SetSoftwarePublicKey(const QString &key)
{
    QMutexLocker locker(&s_mutex);
    values().softwareKey = key;
}

void UpdateSettings::SetFirmwarePublicKey(const QString &key)
{
    QMutexLocker locker(&s_mutex);
    values().firmwareKey = key;
}

void UpdateSettings::Reset()
{
    QMutexLocker locker(&s_mutex);
    // Replaces every setter override, including the archive size limit, with a fresh copy of the
    // build values.
    values() = installationValues();
}

bool UpdateSettings::IsSoftwareSetUp()
{
    // Takes the lock twice, once per getter, so server and key are read separately.
    return !SoftwareServer().isEmpty() && !SoftwarePublicKey().isEmpty();
}

bool UpdateSettings::IsFirmwareSetUp()
{
    return !FirmwareServer().isEmpty() && !FirmwarePublicKey().isEmpty();
}

bool UpdateSettings::BuildIsSetUp()
{
    // Reads installationValues() directly, so setter overrides do not change the answer.
    const Values build = installationValues();
    return !build.softwareServer.trimmed().isEmpty() && !build.softwareKey.trimmed().isEmpty()
        && !build.firmwareServer.trimmed().isEmpty() && !build.firmwareKey.trimmed().isEmpty();
}

QString UpdateSettings::NotSetUpText()
{
    return QCoreApplication::translate("UpdateSettings", "Updates are not set up in this build");
}

bool UpdateSettings::LocalTestServerAllowed()
{
    return ZOVLUMO_LOCAL_TEST_SERVER != 0;
}

bool UpdateSettings::IsAcceptedServer(const QString &server, QString *reason)
{
    const QUrl url(withoutTrailingSlash(server), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString host = url.host().toLower();
    bool accepted = false;
    // Only scheme, host and port may be present: user info, a path, a query or a fragment refuse
    // the server.
    if (url.isValid() && !host.isEmpty() && url.userInfo().isEmpty() && url.path().isEmpty() && !url.hasQuery()
        && !url.hasFragment()) {
        if (scheme == QLatin1String("https"))
            accepted = true;
        else if (scheme == QLatin1String("http") && LocalTestServerAllowed())
            accepted = host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
    }
    // The same https-only text serves every refusal, including a malformed URL.
    if (!accepted && reason) {
        *reason = QCoreApplication::translate("UpdateSettings",
                                              "The update server \"%1\" is refused: updates are only taken over "
                                              "https://")
                      .arg(server);
    }
    return accepted;
}

qint64 UpdateSettings::MaximumArchiveSize()
{
    QMutexLocker locker(&s_mutex);
    return values().maximumArchiveSize;
}

void UpdateSettings::SetMaximumArchiveSize(qint64 bytes)
{
    QMutexLocker locker(&s_mutex);
    values().maximumArchiveSize = bytes;
}
