/*
 * Decides whether a file may be added as a colour profile: a cheap header read first, and the
 * slower repository read only when the header passes.
 */
#include "IccProfileCheck.h"

#include <QFile>
#include <QtEndian>

bool IccProfileCheck::HasProfileHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The header is 128 bytes: the profile size first (big-endian), the
    // signature "acsp" at offset 36.
    const QByteArray header = file.read(128);
    if (header.size() < 128)
        return false;
    // The declared size must cover at least the header and not exceed the file: 3144 declared in a
    // 3000-byte file fails.
    const quint32 declaredSize = qFromBigEndian<quint32>(header.constData());
    return header.mid(36, 4) == "acsp" && declaredSize >= 128 && declaredSize <= quint64(file.size());
}

bool IccProfileCheck::IsReadableProfile(const QString &path, LMRepository::ColorProfileDetails *details)
{
    if (!HasProfileHeader(path))
        return false;
    const LMRepository::ColorProfileDetails read = LMRepository::ReadColorProfileFile(path);
    if (details)
        *details = read;
    return read.Read && !read.Description.isEmpty();
}
