#include "FileIdentity.h"

#include <QFile>
#include <QStringList>

#include <sys/stat.h>

FileIdentity FileIdentity::Of(const QString &path)
{
    FileIdentity identity;
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return identity;
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.size = qint64(st.st_size);
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
    return identity;
}

QString FileIdentity::ToString() const
{
    return QStringLiteral("%1:%2:%3:%4").arg(device).arg(inode).arg(size).arg(modifiedNs);
}

FileIdentity FileIdentity::FromString(const QString &text)
{
    FileIdentity identity;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4)
        return identity;
    bool ok[4] = {false, false, false, false};
    const quint64 device = parts[0].toULongLong(&ok[0]);
    const quint64 inode = parts[1].toULongLong(&ok[1]);
    const qint64 size = parts[2].toLongLong(&ok[2]);
    const qint64 modified = parts[3].toLongLong(&ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || size < 0)
        return identity;
    identity.device = device;
    identity.inode = inode;
    identity.size = size;
    identity.modifiedNs = modified;
    return identity;
}
