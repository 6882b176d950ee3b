#include "TempFolder.h"

#include "FolderSwap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>
#include <QtDebug>

#include <cerrno>
#include <memory>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const QString TempFolder::s_runLockName = QStringLiteral(".zovlumo-run.lock");

namespace {

const qint64 s_locklessMinimumAgeSeconds = 24 * 3600;

// Takes the run lock of a folder and keeps it until the process ends (the
// descriptor is never closed; the system releases the lock when the process
// ends, whichever way). The lock file is locked under a name of its own and
// only then given the lock's name, so a lock file under that name is always
// held while its run lives.
bool holdLock(const QString &folder, QString *why = nullptr, int *held = nullptr)
{
    const QByteArray temporary = QFile::encodeName(
        folder + QStringLiteral("/.zovlumo-run-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    const int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (why)
            *why = qt_error_string(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(temporary.constData(), QFile::encodeName(folder + QLatin1Char('/') + TempFolder::s_runLockName)
                                                .constData())
               != 0) {
        if (why)
            *why = qt_error_string(errno);
        ::unlink(temporary.constData());
        ::close(fd);
        return false;
    }
    if (held)
        *held = fd;
    return true; // fd stays open on purpose
}

struct Private
{
    std::unique_ptr<QTemporaryDir> dir;
    QString problem; // why there is none
};

// A folder whose lock is not held looks like a leftover to a later start,
// which would remove it while this run uses it: such a folder is given up
// for another; after a few, the run has none.
Private makeFolder()
{
    Private made;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString location = TempFolder::Location(&made.problem);
        if (location.isEmpty())
            return made;
        auto dir = std::make_unique<QTemporaryDir>(location + QStringLiteral("/zovlumo-XXXXXX"));
        if (!dir->isValid()) {
            made.problem = dir->errorString();
            return made;
        }
        QString why;
        if (holdLock(dir->path(), &why)) {
            made.dir = std::move(dir);
            made.problem.clear();
            return made;
        }
        made.problem = QStringLiteral("its run lock could not be taken: %1").arg(why);
        qWarning() << "TempFolder" << dir->path() << made.problem;
    }
    return made;
}

const Private &folder()
{
    // Made once, thread-safely; removed by its destructor at exit.
    static const Private made = makeFolder();
    return made;
}

QString ownPath()
{
    return folder().dir ? folder().dir->path() : QString();
}

enum class Run { Alive, Ended, Unknown };

// Whether the run that made the folder still lives. With Ended, *fd is a
// descriptor that holds the lock now (so no new run can claim the folder
// while it is removed); the caller closes it.
Run runOf(const QString &path, int *fd)
{
    *fd = ::open(QFile::encodeName(path + QLatin1Char('/') + TempFolder::s_runLockName).constData(),
                 O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (*fd < 0)
        return Run::Unknown;
    if (::flock(*fd, LOCK_EX | LOCK_NB) == 0)
        return Run::Ended;
    ::close(*fd);
    *fd = -1;
    return Run::Alive;
}

} // namespace

bool TempFolder::IsPrivateLocation(const QString &folder, QString *why)
{
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        if (why)
            *why = QStringLiteral("\"%1\" is no absolute path").arg(folder);
        return false;
    }
    const uid_t user = ::geteuid();
    for (QString at = QDir::cleanPath(folder);; at = QFileInfo(at).path()) {
        struct stat info;
        if (::stat(QFile::encodeName(at).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
            if (why)
                *why = QStringLiteral("%1 is no folder").arg(at);
            return false;
        }
        if ((info.st_uid != 0 && info.st_uid != user)
            || ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (info.st_mode & S_ISVTX) == 0)) {
            if (why)
                *why = QStringLiteral("others may rename what is in %1").arg(at);
            return false;
        }
        if (at == QLatin1String("/"))
            return true;
    }
}

namespace {

// The system's temporary location as TMPDIR names it (/tmp when it names
// none), its links resolved; empty (*problem says why) when it is no
// absolute path or no folder. Not QDir::tempPath(): that makes a relative
// TMPDIR absolute against the working folder, and gives nothing at all for
// a folder that is missing.
QString systemLocation(QString *problem)
{
    const QString named = qEnvironmentVariable("TMPDIR");
    if (named.isEmpty())
        return QStringLiteral("/tmp");
    if (QDir::isRelativePath(named)) {
        *problem = QStringLiteral("TMPDIR \"%1\" is no absolute path").arg(named);
        return QString();
    }
    const QString real = QFileInfo(named).canonicalFilePath();
    if (real.isEmpty()) {
        *problem = QStringLiteral("TMPDIR names %1, which does not exist").arg(named);
        return QString();
    }
    if (!QFileInfo(real).isDir()) {
        *problem = QStringLiteral("TMPDIR names %1, which is no folder").arg(named);
        return QString();
    }
    return real;
}

} // namespace

QString TempFolder::Location(QString *why)
{
    QString problem;
    const QString system = systemLocation(&problem);
    if (!system.isEmpty() && IsPrivateLocation(system, &problem))
        return QDir::cleanPath(system);
    const QString fallback = QStringLiteral("/tmp");
    QString fallbackProblem;
    if (system != fallback && IsPrivateLocation(fallback, &fallbackProblem)) {
        qWarning().noquote() << "TempFolder: the temporary location"
                             << (system.isEmpty() ? qEnvironmentVariable("TMPDIR") : system) << "is not used:"
                             << problem << "- /tmp is used instead";
        return fallback;
    }
    if (why)
        *why = QStringLiteral("no temporary location of its own: %1").arg(problem);
    return QString();
}

QString TempFolder::Path()
{
    const QString path = ownPath();
    if (path.isEmpty())
        qWarning() << "TempFolder::Path temporary folder not created:" << folder().problem;
    return path;
}

QString TempFolder::NewFilePath(const QString &suffix)
{
    const QString path = Path();
    if (path.isEmpty())
        return QString();
    return path + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
}

int TempFolder::HoldWhileRunning(const QString &path)
{
    int held = -1;
    if (path.isEmpty() || !holdLock(path, nullptr, &held))
        return -1;
    return held;
}

void TempFolder::LetGo(int hold)
{
    if (hold >= 0)
        ::close(hold);
}

QStringList TempFolder::RemoveLeftovers(const QStringList &otherPrefixes, qint64 otherMinimumAgeSeconds)
{
    QStringList removed;
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &privateName = *new QRegularExpression(QStringLiteral("^zovlumo-[A-Za-z0-9]{6}$"));
    const QString location = Location();
    if (location.isEmpty())
        return removed;
    const QDir temp(location);
    const QString own = ownPath();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QStringList entries = temp.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString &entry : entries) {
        const bool isPrivate = privateName.match(entry).hasMatch();
        bool isOther = false;
        for (const QString &prefix : otherPrefixes)
            isOther = isOther || (!prefix.isEmpty() && entry.startsWith(prefix));
        if (!isPrivate && !isOther)
            continue;
        const QString path = temp.filePath(entry);
        if (path == own)
            continue;
        struct stat info;
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        int fd = -1;
        const Run run = runOf(path, &fd);
        if (run == Run::Alive)
            continue;
        const qint64 age = now - qint64(info.st_mtime);
        const bool old = run == Run::Unknown ? age >= s_locklessMinimumAgeSeconds
                                              : (isPrivate || age >= otherMinimumAgeSeconds);
        if (old) {
            const bool gone = FolderSwap::RemoveTree(path);
            removed.append(QStringLiteral("%1%2").arg(path, gone ? QString() : QStringLiteral(" (not whole)")));
        }
        if (fd >= 0)
            ::close(fd);
    }
    return removed;
}
