#pragma once

#include <QString>
#include <QtGlobal>

// Which file a path names at one moment: device, inode, size and
// modification time. Two identities are equal only when the path still names
// the same, unchanged file; a file replaced under the same name, or written
// to since, has another identity.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    // Modification time in nanoseconds since the epoch.
    qint64 modifiedNs = 0;

    // The identity of the file the path names now; invalid when there is
    // no regular file there.
    static FileIdentity Of(const QString &path);

    bool IsValid() const { return size >= 0; }
    bool operator==(const FileIdentity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
               && modifiedNs == other.modifiedNs;
    }
    bool operator!=(const FileIdentity &other) const { return !(*this == other); }

    // "device:inode:size:time", and back (invalid on a malformed text).
    QString ToString() const;
    static FileIdentity FromString(const QString &text);
};
