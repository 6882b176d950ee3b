/*
 * Takes a file's stat identity and SHA-256 digest, decides whether a path still names a recorded
 * file, and stores identities as colon-separated text. Of() and HasStableInodes() query the file
 * system. Compare() combines them with DigestOfFile(): it tries the cheap device-and-inode check
 * first and reads the content only when those numbers cannot be trusted. ToString() and
 * FromString() convert an identity to text and back, with or without its digest.
 */
#include "FileIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

#include <sys/stat.h>
#include <sys/vfs.h>

namespace {
// File systems whose inode numbers are made up per mount, or per lookup.
constexpr unsigned long s_unstableInodes[] = {
    0x4d44UL,     // vfat, msdos
    0x2011bab0UL, // exfat
    0x5346544eUL, // ntfs (through ntfs-3g's numbers per mount)
    0x517bUL,     // smbfs
    0xff534d42UL, // cifs
    0xfe534d42UL, // smb2
    0x6969UL,     // nfs
    0x65735546UL, // fuse
    0x9660UL,     // iso9660
    0x15013346UL, // udf
};
} // namespace

FileIdentity FileIdentity::Of(const QString &path)
{
    FileIdentity identity;
    struct stat st;
    const QByteArray name = QFile::encodeName(path);
    // stat follows links, so a link to a regular file gets the target's identity; anything that is
    // not a regular file leaves size at -1, which IsValid rejects.
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return identity;
    identity.device = quint64(st.st_dev);
    identity.inode = quint64(st.st_ino);
    identity.size = qint64(st.st_size);
    // Example: 2 s and 5 ns give 2000000005.
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
    return identity;
}

QByteArray FileIdentity::DigestOf(const QByteArray &content)
{
    return QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex();
}

QByteArray FileIdentity::DigestOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

bool FileIdentity::HasStableInodes(const QString &path)
{
    struct statfs fs;
    // A file system that cannot be queried counts as unstable, which sends Compare to the digest
    // instead of the inode.
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return false;
    for (unsigned long type : s_unstableInodes) {
        if ((unsigned long)(fs.f_type) == type)
            return false;
    }
    return true;
}

FileIdentity::Match FileIdentity::Compare(const QString &path, bool readContent) const
{
    if (!IsValid())
        return Other;
    const FileIdentity now = Of(path);
    if (!now.IsValid() || now.size != size || now.modifiedNs != modifiedNs)
        return Other;
    const bool stable = HasStableInodes(path);
    // On the same mount of a stable file system the inode alone decides, and the file is never
    // read.
    if (stable && now.device == device)
        return now.inode == inode ? Same : Other;
    if (digest.isEmpty()) {
        // Recorded without content (an older version): the numbers as they
        // were, or a mount again of a file system that keeps its inodes.
        if (now.inode == inode && (stable || now.device == device))
            return Same;
        return Other;
    }
    if (!readContent)
        return Unknown;
    const QByteArray content = DigestOfFile(path);
    // A file that cannot be read now is not declared another file: Unknown lets the caller keep
    // it.
    if (content.isEmpty())
        return Unknown;
    // Read again after the digest: a file written to meanwhile is not the
    // one recorded.
    return content == digest && Of(path) == now ? Same : Other;
}

QString FileIdentity::ToString() const
{
    // Example: "2049:131:10:2000000005", followed by ":" and 64 lowercase hex digits when a digest
    // is known.
    const QString text = QStringLiteral("%1:%2:%3:%4").arg(device).arg(inode).arg(size).arg(modifiedNs);
    return digest.isEmpty() ? text : text + QLatin1Char(':') + QString::fromLatin1(digest);
}

FileIdentity FileIdentity::FromString(const QString &text)
{
    FileIdentity identity;
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4 && parts.size() != 5)
        return identity;
    bool ok[4] = {false, false, false, false};
    const quint64 device = parts[0].toULongLong(&ok[0]);
    const quint64 inode = parts[1].toULongLong(&ok[1]);
    const qint64 size = parts[2].toLongLong(&ok[2]);
    const qint64 modified = parts[3].toLongLong(&ok[3]);
    // Every number must parse and the size may not be negative; the time may be negative, as for a
    // date before the epoch.
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || size < 0)
        return identity;
    QByteArray digest;
    if (parts.size() == 5) {
        digest = parts[4].toLatin1().toLower();
        // fromHex skips characters that are not hex digits, so re-encoding gives back the text
        // only when all 64 are hex; upper case was lowered first, so valid input survives the
        // comparison.
        if (digest.size() != 64 || QByteArray::fromHex(digest).toHex() != digest)
            return identity;
    }
    identity.device = device;
    identity.inode = inode;
    identity.size = size;
    identity.modifiedNs = modified;
    identity.digest = digest;
    return identity;
}
