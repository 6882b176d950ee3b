#include "UpdateSettings.h"

#include <QMutex>
#include <QMutexLocker>

#ifndef ZOVLUMO_SOFTWARE_UPDATE_SERVER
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

const QString UpdateSettings::s_softwarePath = QStringLiteral("/files/ZOVLM/Updates");
const QString UpdateSettings::s_firmwarePath = QStringLiteral("/files/ZOVLM/Firmwares");

namespace {

struct Values
{
    QString softwareServer;
    QString firmwareServer;
    QString softwareKey;
    QString firmwareKey;
};

Values installationValues()
{
    return {QStringLiteral(ZOVLUMO_SOFTWARE_UPDATE_SERVER), QStringLiteral(ZOVLUMO_FIRMWARE_UPDATE_SERVER),
            QStringLiteral(ZOVLUMO_SOFTWARE_PUBLIC_KEY), QStringLiteral(ZOVLUMO_FIRMWARE_PUBLIC_KEY)};
}

QMutex s_mutex;

Values &values()
{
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
    values() = installationValues();
}
