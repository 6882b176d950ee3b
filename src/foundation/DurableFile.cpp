#include "DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace {

const QLatin1String s_temporaryPrefix(".tmp-");

bool syncPath(const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool DurableFile::SyncFile(const QString &path)
{
    return syncPath(path, O_RDONLY);
}

bool DurableFile::SyncFolder(const QString &path)
{
    return syncPath(path, O_RDONLY | O_DIRECTORY);
}

bool DurableFile::CommitRename(const QString &from, const QString &to, Existing existing)
{
    if (!SyncFile(from))
        return false;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (existing == ReplaceExisting) {
        if (::rename(source.constData(), target.constData()) != 0)
            return false;
    } else {
        // link + unlink never replaces an existing target, unlike rename.
        if (::link(source.constData(), target.constData()) != 0)
            return false;
        ::unlink(source.constData());
    }
    SyncFolder(QFileInfo(to).absolutePath());
    return true;
}

bool DurableFile::WriteAtomically(const QString &path, const QByteArray &bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // A short name of its own: one made from the file's name could pass the
    // file system's limit where the file's own name does not.
    const QString temporary =
        folder + QLatin1Char('/') + s_temporaryPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return false;
    }
    const bool synced = ::fsync(file.handle()) == 0;
    file.close();
    if (!synced || ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool DurableFile::IsTemporaryName(const QString &fileName)
{
    if (!fileName.startsWith(s_temporaryPrefix))
        return false;
    const QString rest = fileName.mid(s_temporaryPrefix.size());
    return !QUuid::fromString(rest).isNull() && rest.size() == 36;
}
