/*
 * Wraps file and folder work for the program: path joining, simple text reads and writes, and
 * moves and deletes through Qt, plus a POSIX layer for files that must not be reached through a
 * symbolic link. That layer opens with O_NOFOLLOW and checks the type on the opened descriptor.
 * copyPlainFile, CopyFolder, InspectTree and the NoFollow readers all build on openPlainFile or
 * lstat. The readers cap how many bytes they take, and copies only ever create new files.
 */
#include "FileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// Opens a plain file for reading without following a link and without
// blocking on a FIFO; -1 for anything else (*error says why).
int openPlainFile(const QString &path, struct stat *info, QString *error = nullptr)
{
    // O_NONBLOCK stops open from waiting for a writer when the name is a FIFO; O_NOFOLLOW makes a
    // final symbolic link fail with ELOOP, which is reported as such.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno == ELOOP ? QStringLiteral("it is a symbolic link") : qt_error_string(errno);
        return -1;
    }
    // The type is checked on the descriptor, so it is the type of the file actually opened and not
    // of whatever the name pointed to earlier.
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        if (error)
            *error = QStringLiteral("it is not a plain file");
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAll(int fd, const char *data, ssize_t size)
{
    // write may take fewer bytes than asked; the loop resumes after the part already written and
    // retries when a signal interrupts it.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Copies one plain file to a new file (never replacing, never through a
// link); the copy keeps the permission bits. A partial copy is removed.
bool copyPlainFile(const QString &from, const QString &to)
{
    struct stat info;
    const int in = openPlainFile(from, &info);
    if (in < 0)
        return false;
    const QByteArray target = nativePath(to);
    // O_EXCL fails when the target exists (a link included, given O_NOFOLLOW), so nothing is ever
    // replaced; the mode keeps only the permission bits, and the process umask still applies.
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           info.st_mode & 0777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (!writeAll(out, buffer, got)) {
            ok = false;
            break;
        }
    }
    ::close(in);
    // close can report a write error that the writes did not, so its result counts toward success.
    if (::close(out) != 0)
        ok = false;
    if (!ok)
        ::unlink(target.constData());
    return ok;
}

// Names in a folder, hidden ones included, "." and ".." left out; links
// are listed as themselves.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Unsorted);
}

} // namespace

QString FileSystemHelper::PathCombine(const QString &first, const QString &second,
                                      const QString &third, const QString &fourth,
                                      const QString &fifth, const QString &sixth,
                                      const QString &seventh, const QString &eighth)
{
    // first and second are always joined, even when empty, and later parts only when not empty.
    // Example: ("a", "", "b") gives "a//b", which cleanPath turns into "a/b"; ("", "x") gives
    // "/x".
    QString path = first + QLatin1Char('/') + second;
    for (const QString *part : {&third, &fourth, &fifth, &sixth, &seventh, &eighth}) {
        if (!part->isEmpty())
            path += QLatin1Char('/') + *part;
    }
    return QDir::cleanPath(path);
}

bool FileSystemHelper::CreateDirectory(const QString &path)
{
    // An existing folder counts as success; mkpath creates missing parents and fails where a file
    // is in the way.
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path);
}

bool FileSystemHelper::FileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool FileSystemHelper::WriteTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream.setGenerateByteOrderMark(false);
    stream << text;
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString FileSystemHelper::ReadTextFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

bool FileSystemHelper::DeleteFile(const QString &path)
{
    return QFile::remove(path);
}

bool FileSystemHelper::MoveFile(const QString &from, const QString &to)
{
    // exists follows links, so isSymLink is what catches a dangling link at the target; in either
    // case rename is never asked to replace anything.
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
        return false;
    return QFile::rename(from, to);
}

bool FileSystemHelper::DeleteFolder(const QString &path)
{
    // An empty path would make QDir refer to the current directory, which removeRecursively would
    // then empty.
    if (path.isEmpty())
        return false;
    return QDir(path).removeRecursively();
}

bool FileSystemHelper::CopyFolder(const QString &from, const QString &to)
{
    struct stat source;
    // lstat is used, so a source that is a link is seen as a link and refused rather than
    // followed.
    if (from.isEmpty() || ::lstat(nativePath(from).constData(), &source) != 0)
        return false;
    if (S_ISREG(source.st_mode))
        return copyPlainFile(from, to);
    if (!S_ISDIR(source.st_mode))
        return false; // a link, FIFO, socket or device is never copied

    const int slash = to.lastIndexOf(QLatin1Char('/'));
    // Example: "a/b" gives parent "a" and name "b", "/b" gives "/" and "b", and "b" gives "." and
    // "b"; a trailing slash leaves the name empty, which is refused.
    const QString parent = slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : to.left(slash));
    const QString name = slash < 0 ? to : to.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    QDir parentDir(parent);
    // mkdir fails on an existing folder, so a copy never merges into a folder already there.
    if (!parentDir.exists() || !parentDir.mkdir(name))
        return false;

    const QStringList entries = folderEntries(from);
    for (const QString &entry : entries) {
        // The copy stops at the first entry that fails; whatever was copied so far stays in place.
        if (!CopyFolder(from + QLatin1Char('/') + entry, to + QLatin1Char('/') + entry))
            return false;
    }
    return true;
}

namespace {

bool inspectFolder(const QString &folder, const QString &relative, const FileSystemHelper::TreeLimits &limits,
                   FileSystemHelper::TreeReport *report)
{
    const QStringList entries = folderEntries(folder);
    for (const QString &entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        const QString shown = relative.isEmpty() ? entry : relative + QLatin1Char('/') + entry;
        struct stat info;
        if (::lstat(nativePath(path).constData(), &info) != 0) {
            report->problem = QStringLiteral("\"%1\" cannot be read").arg(shown);
            return false;
        }
        if (S_ISLNK(info.st_mode)) {
            report->problem = QStringLiteral("\"%1\" is a symbolic link").arg(shown);
            return false;
        }
        if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
            report->problem = QStringLiteral("\"%1\" is neither a file nor a folder").arg(shown);
            return false;
        }
        // Files and folders both count, and a folder counts before it is entered. Example: with
        // maxEntries 2, the third entry met makes the count 3 and ends the walk.
        if (++report->entries > limits.maxEntries) {
            report->problem = QStringLiteral("more than %1 files and folders").arg(limits.maxEntries);
            return false;
        }
        if (S_ISREG(info.st_mode)) {
            // Sizes add up as files are met, so the walk stops at the first file that pushes the
            // total past maxBytes.
            report->bytes += qint64(info.st_size);
            if (report->bytes > limits.maxBytes) {
                report->problem = QStringLiteral("more than %1 bytes").arg(limits.maxBytes);
                return false;
            }
        } else if (!inspectFolder(path, shown, limits, report)) {
            return false;
        }
    }
    return true;
}

} // namespace

FileSystemHelper::TreeReport FileSystemHelper::InspectTree(const QString &folder, const TreeLimits &limits)
{
    TreeReport report;
    struct stat info;
    if (folder.isEmpty() || ::lstat(nativePath(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        report.problem = QStringLiteral("\"%1\" is not a folder").arg(folder);
        return report;
    }
    // entries and bytes keep the counts reached at the point where a problem stopped the walk.
    report.ok = inspectFolder(folder, QString(), limits, &report);
    return report;
}

bool FileSystemHelper::ReadOwnListNoFollow(const QString &path, qint64 maxBytes, QList<QByteArray> *lines,
                                           QString *error)
{
    lines->clear();
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return true; // none yet
    // A regular file already over the limit is refused before it is opened; any other type is left
    // for ReadOwnLinesNoFollow to refuse.
    if (S_ISREG(info.st_mode) && info.st_size > maxBytes) {
        if (error)
            *error = QStringLiteral("%1 bytes, more than the %2 it may hold").arg(info.st_size).arg(maxBytes);
        return false;
    }
    // The extra byte lets the reader reach the end of a file of exactly maxBytes. With 10 bytes
    // and a limit of 10, the next read returns 0 and left becomes -1, so a last line without a
    // newline is still delivered.
    return ReadOwnLinesNoFollow(path, maxBytes + 1, [lines](const QByteArray &line) {
        lines->append(line);
        return true;
    }, error);
}

bool FileSystemHelper::ReadOwnLinesNoFollow(const QString &path, qint64 maxBytes,
                                            const std::function<bool(const QByteArray &)> &line, QString *error)
{
    struct stat info;
    const int fd = path.isEmpty() ? -1 : openPlainFile(path, &info, error);
    if (fd < 0)
        return false;
    // Only files owned by the effective user are read; another user's file is refused even when it
    // is readable.
    if (info.st_uid != ::geteuid()) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("it belongs to another user");
        return false;
    }
    QByteArray pending;
    char buffer[65536];
    qint64 left = qMax<qint64>(0, maxBytes);
    bool ok = true;
    bool stopped = false;
    while (left > 0 && !stopped) {
        const ssize_t got = ::read(fd, buffer, size_t(qMin<qint64>(left, qint64(sizeof buffer))));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ok = false;
            if (error)
                *error = qt_error_string(errno);
            break;
        }
        if (got == 0) {
            left = -1; // the end of the file: its last line is whole
            break;
        }
        left -= got;
        pending.append(buffer, got);
        qsizetype start = 0;
        // Each complete line goes to the callback without its newline; a "\r" in front of the
        // newline is kept.
        for (qsizetype end; (end = pending.indexOf('\n', start)) >= 0; start = end + 1) {
            if (!line(pending.mid(start, end - start))) {
                stopped = true;
                break;
            }
        }
        pending.remove(0, start);
    }
    ::close(fd);
    // A tail without a newline is delivered only when the end of the file was reached within the
    // budget; if maxBytes cut it off, it is dropped. A callback that stops the read does not make
    // the result false.
    if (ok && !stopped && left < 0 && !pending.isEmpty())
        line(pending);
    return ok;
}

int FileSystemHelper::OpenPlainFileNoFollow(const QString &path, qint64 *size, QString *error)
{
    struct stat info;
    const int fd = path.isEmpty() ? -1 : openPlainFile(path, &info, error);
    if (fd >= 0 && size)
        *size = qint64(info.st_size);
    return fd;
}

QByteArray FileSystemHelper::ReadFileNoFollow(const QString &path, qint64 maxBytes, bool *ok, QString *error)
{
    if (ok)
        *ok = false;
    struct stat info;
    const int fd = path.isEmpty() ? -1 : openPlainFile(path, &info, error);
    if (fd < 0)
        return QByteArray();
    QByteArray bytes;
    // The size reported by fstat decides; a file over maxBytes is refused without being read.
    bool fine = qint64(info.st_size) <= maxBytes;
    if (fine) {
        bytes.resize(qsizetype(info.st_size));
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        // A file that grew while read is cut at its size then; one that
        // shrank comes back as far as it went.
        bytes.truncate(qsizetype(done));
    }
    ::close(fd);
    if (!fine) {
        if (error)
            *error = QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
        return QByteArray();
    }
    if (ok)
        *ok = true;
    return bytes;
}

int FileSystemHelper::NameMax(const QString &folder)
{
    const long max = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf returns -1 when the limit is unknown or the folder cannot be queried (one not yet
    // created, for example); 255 is used then, and also for any value of 4096 or more.
    return max > 0 && max < 4096 ? int(max) : 255;
}

bool FileSystemHelper::NameFits(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray whole = QFile::encodeName(info.absoluteFilePath());
    // PATH_MAX counts the terminating NUL, hence the strict comparison; both lengths are counted
    // in encoded bytes, so fewer multi-byte characters fit.
    return whole.size() < PATH_MAX && QFile::encodeName(info.fileName()).size() <= NameMax(info.absolutePath());
}

QString FileSystemHelper::GetFileNameWithoutExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // The name is cut at the last dot: "a.tar.gz" gives "a.tar", and ".bashrc" gives an empty
    // name.
    return dot < 0 ? name : name.left(dot);
}

QString FileSystemHelper::GetFileNameFromPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // Only '/' separates parts; a path that ends in a slash gives an empty name.
    return slash < 0 ? path : path.mid(slash + 1);
}

QString FileSystemHelper::GetFileNameWithoutExtensionFromPath(const QString &path)
{
    return GetFileNameWithoutExtension(GetFileNameFromPath(path));
}
