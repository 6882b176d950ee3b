#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Which file a path names at one moment: device, inode, size and
// modification time, and, when it was taken from the bytes read, a digest
// of the file's content. Two identities are equal only when the path still
// names the same, unchanged file; a file replaced under the same name, or
// written to since, has another identity.
//
// The device and inode numbers are those of one mount: a share or a USB
// disk mounted again gets another device number, and on some file systems
// (vfat, exfat, network shares) another inode number as well. An identity
// recorded in an earlier run is therefore checked with Matches, which does
// not rely on them where they cannot be relied on.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    // Modification time in nanoseconds since the epoch.
    qint64 modifiedNs = 0;
    // SHA-256 of the content, when known (empty otherwise).
    QByteArray digest;

    // The identity of the file the path names now; invalid when there is
    // no regular file there. No digest: reading the content is the caller's.
    static FileIdentity Of(const QString &path);
    // The digest of content as it is stored in an identity.
    static QByteArray DigestOf(const QByteArray &content);
    // The digest of the file's content, read by streaming; empty when it
    // cannot be read.
    static QByteArray DigestOfFile(const QString &path);
    // Whether the file `path` names now is the file this identity was taken
    // of, in this run or an earlier one. Size and modification time must be
    // equal. Device and inode then decide when they are those of the same
    // mount of a file system whose inode numbers are stable; otherwise (the
    // device changed, or the file system gives inode numbers per mount) the
    // content's digest decides when one was recorded, and without one the
    // inode alone (a file system mounted again under another device number
    // keeps its inode numbers), or where they are not stable, device and
    // inode as they were (an identity recorded by an older version).
    bool Matches(const QString &path) const { return Compare(path) == Same; }
    // The same question with a third answer: Unknown when the content that
    // would decide cannot be read now (a passing read error), or, with
    // `readContent` false, when only the content could decide. A caller
    // that deletes on Same and prints again on Other keeps the file on
    // Unknown.
    enum Match { Same, Other, Unknown };
    Match Compare(const QString &path, bool readContent = true) const;

    bool IsValid() const { return size >= 0; }
    // The digest is not compared: it is known only where it was read.
    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }

    // "device:inode:size:time", with ":digest" (hex) when one is known, and
    // back (invalid on a malformed text). Both forms are read.
    QString ToString() const;
    static FileIdentity FromString(const QString &text);

    // Whether the file system holding `path` gives a file the same inode
    // number for as long as it exists (false for vfat, exfat, network
    // shares and user-space file systems).
    static bool HasStableInodes(const QString &path);
};
