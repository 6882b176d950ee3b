#include "DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <stdio.h>
#include <unistd.h>

namespace {

const QLatin1String s_temporaryPrefix(".tmp-");

// The system's reason, as the operator reads it (the caller knows the file).
bool failed(QString *error, const QString &what, int code)
{
    Q_UNUSED(what)
    if (error)
        *error = qt_error_string(code);
    return false;
}

int openRetrying(const QByteArray &name, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(name.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool syncPath(const QString &path, int flags, QString *error)
{
    const int fd = openRetrying(QFile::encodeName(path), flags);
    if (fd < 0)
        return failed(error, QStringLiteral("open %1").arg(path), errno);
    const bool ok = ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    return ok || failed(error, QStringLiteral("flush %1").arg(path), code);
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

bool DurableFile::SyncFile(const QString &path, QString *error)
{
    return syncPath(path, O_RDONLY, error);
}

bool DurableFile::SyncFolder(const QString &path, QString *error)
{
    return syncPath(path, O_RDONLY | O_DIRECTORY, error);
}

bool DurableFile::CommitRename(const QString &from, const QString &to, Existing existing, QString *error)
{
    if (!SyncFile(from, error))
        return false;
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (existing == ReplaceExisting) {
        if (::rename(source.constData(), target.constData()) != 0)
            return failed(error, QStringLiteral("rename %1").arg(from), errno);
    } else {
        // link + unlink never replaces an existing target, unlike rename.
        if (::link(source.constData(), target.constData()) != 0)
            return failed(error, QStringLiteral("rename %1").arg(from), errno);
        ::unlink(source.constData());
    }
    if (!SyncFolder(QFileInfo(to).absolutePath(), error)) {
        // Not lasting: nothing may rely on the new name. Back under the
        // old one (a file the rename replaced is gone either way).
        ::rename(target.constData(), source.constData());
        return false;
    }
    return true;
}

std::function<void(const QString &path)> DurableFile::s_writeSeam;
std::function<void(const QString &path)> DurableFile::s_writtenSeam;
std::function<bool(const QString &path)> DurableFile::s_refuseSeam;

namespace {

// WriteAtomically and WriteNew: 0, or the errno (with the reason in
// `error`).
int writeThrough(const QString &path, const QByteArray &bytes, QString *error, bool replace)
{
    if (DurableFile::s_writeSeam)
        DurableFile::s_writeSeam(path);
    if (DurableFile::s_refuseSeam && DurableFile::s_refuseSeam(path)) {
        failed(error, QStringLiteral("write %1").arg(path), ENOSPC);
        return ENOSPC;
    }
    const QString folder = QFileInfo(path).absolutePath();
    // A short name of its own: one made from the file's name could pass the
    // file system's limit where the file's own name does not.
    const QString temporary =
        folder + QLatin1Char('/') + s_temporaryPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = openRetrying(temporaryName, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) {
        const int code = errno;
        failed(error, QStringLiteral("create a file in %1").arg(folder), code);
        return code;
    }
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int code = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && replace && ::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        ok = false;
        code = errno;
    } else if (ok && !replace) {
        code = DurableFile::RenameNoReplace(temporaryName, QFile::encodeName(path));
        ok = code == 0;
    }
    if (!ok) {
        ::unlink(temporaryName.constData());
        failed(error, QStringLiteral("write %1").arg(path), code);
        return code;
    }
    QString why;
    if (!DurableFile::SyncFolder(folder, &why)) {
        if (error)
            *error = why;
        return EIO;
    }
    if (DurableFile::s_writtenSeam)
        DurableFile::s_writtenSeam(path);
    return 0;
}

} // namespace

bool DurableFile::WriteAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeThrough(path, bytes, error, true) == 0;
}

int DurableFile::WriteNew(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeThrough(path, bytes, error, false);
}

namespace {

// Copies an open file's data to another; false with errno set.
bool copyData(int in, int out)
{
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(out, QByteArray::fromRawData(buffer.constData(), got)))
            return false;
    }
}

} // namespace

bool DurableFile::MoveInto(const QString &from, const QString &to, QString *error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(QFileInfo(to).absoluteFilePath());
    const QString folder = QFileInfo(to).absolutePath();
    // Whole on the disk before it takes its name (a stick pulled right
    // after must hold a whole file, or none).
    if (!SyncFile(from, error))
        return false;
    if (::rename(source.constData(), target.constData()) == 0)
        return SyncFolder(folder, error);
    if (errno != EXDEV)
        return failed(error, QStringLiteral("rename %1").arg(to), errno);

    const int in = openRetrying(source, O_RDONLY | O_NOFOLLOW);
    struct stat info;
    if (in < 0 || ::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int code = in < 0 ? errno : EINVAL;
        if (in >= 0)
            ::close(in);
        return failed(error, QStringLiteral("read %1").arg(from), code);
    }
    const mode_t mode = info.st_mode & 0777;
    // A file without a name first: a stop at any moment leaves nothing.
    QByteArray temporaryName;
    int out = openRetrying(QFile::encodeName(folder), O_TMPFILE | O_WRONLY, mode);
    const bool nameless = out >= 0;
    if (!nameless) {
        temporaryName = QFile::encodeName(folder + QLatin1Char('/') + s_temporaryPrefix
                                          + QUuid::createUuid().toString(QUuid::WithoutBraces));
        out = openRetrying(temporaryName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
    }
    if (out < 0) {
        const int code = errno;
        ::close(in);
        return failed(error, QStringLiteral("create a file in %1").arg(folder), code);
    }
    bool ok = ::fchmod(out, mode) == 0 && copyData(in, out) && ::fsync(out) == 0;
    int code = errno;
    ::close(in);
    if (ok && nameless) {
        // Named beside the target, then renamed over it (linkat never
        // replaces a file).
        temporaryName = QFile::encodeName(folder + QLatin1Char('/') + s_temporaryPrefix
                                          + QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(out);
        ok = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0;
        if (ok) {
            temporaryName.clear();
        } else if (errno == EEXIST) {
            ok = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporaryName.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!ok)
                temporaryName.clear();
        } else {
            temporaryName.clear();
        }
        code = errno;
    }
    if (::close(out) != 0 && ok) {
        ok = false;
        code = errno;
    }
    if (ok && !temporaryName.isEmpty() && ::rename(temporaryName.constData(), target.constData()) != 0) {
        ok = false;
        code = errno;
    }
    if (!ok) {
        if (!temporaryName.isEmpty())
            ::unlink(temporaryName.constData());
        return failed(error, QStringLiteral("write %1").arg(to), code);
    }
    ::unlink(source.constData());
    return SyncFolder(folder, error);
}

bool DurableFile::IsTemporaryName(const QString &fileName)
{
    if (!fileName.startsWith(s_temporaryPrefix))
        return false;
    const QString rest = fileName.mid(s_temporaryPrefix.size());
    return !QUuid::fromString(rest).isNull() && rest.size() == 36;
}

int DurableFile::RemoveTemporaries(const QString &folder)
{
    const QDir dir(folder);
    int removed = 0;
    const QStringList names = dir.entryList({s_temporaryPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (IsTemporaryName(name) && QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}

DurableFile::NoReplaceSeams DurableFile::s_noReplaceSeams;

int DurableFile::RenameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (!s_noReplaceSeams.withoutRenameNoReplace) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        const int error = errno;
        if (error != EINVAL && error != ENOSYS && error != ENOTSUP)
            return error;
    }
    if (s_noReplaceSeams.beforeNewName)
        s_noReplaceSeams.beforeNewName(to);
    // A second name made in one step fails when `to` exists, whoever made
    // it and whenever; the first name then goes.
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) == 0)
            return 0;
        const int error = errno;
        // Not moved: the file stays under its old name only.
        ::unlink(to.constData());
        return error;
    }
    const int error = errno;
    if (error != EPERM && error != ENOTSUP && error != ENOSYS)
        return error;
    return CheckThenRename(from, to);
}

int DurableFile::CheckThenRename(const QByteArray &from, const QByteArray &to)
{
    // Neither a rename that keeps the target nor a second name: a file
    // made at `to` between the look and the rename is replaced.
    struct stat st;
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    if (s_noReplaceSeams.beforeNewName)
        s_noReplaceSeams.beforeNewName(to);
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

QString DurableFile::RenameAside(const QString &from, const QString &folder, const QString &stem,
                                 const QString &extension, QString *error,
                                 const std::function<Claim(const QString &, QString *)> &claim,
                                 const std::function<void(const QString &)> &unclaim)
{
    const QByteArray source = QFile::encodeName(from);
    // Numbered names first, for a person to read; then names no one can
    // have taken in advance. Only a taken name moves on to the next.
    for (int n = 1;; ++n) {
        QString name = stem;
        if (n > 1 && n <= 100)
            name += QLatin1Char('-') + QString::number(n);
        else if (n > 100)
            name += QLatin1Char('-') + QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString target = QDir(folder).filePath(name + extension);
        if (claim) {
            // A name a file has is passed over before anything is made for
            // it; what is made for a name is never another file's.
            struct stat st;
            if (::lstat(QFile::encodeName(target).constData(), &st) == 0)
                continue;
            const Claim claimed = claim(target, error);
            if (claimed == Claim::Failed)
                return QString();
            if (claimed == Claim::Taken)
                continue;
        }
        const int code = RenameNoReplace(source, QFile::encodeName(target));
        if (code == 0) {
            SyncFolder(folder);
            return target;
        }
        if (claim && unclaim)
            unclaim(target);
        if (code != EEXIST && code != ENOTEMPTY) {
            if (error)
                *error = qt_error_string(code);
            return QString();
        }
    }
}
