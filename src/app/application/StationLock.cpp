#include "StationLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A process as /proc tells it, by its fields after the command's name.
struct ProcessState
{
    bool exists = false;
    char state = 0;
    quint64 flags = 0;
    QByteArray startTime;
    bool killPending = false;
};

ProcessState processState(qint64 pid)
{
    ProcessState process;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return process;
    const QByteArray line = stat.read(4096);
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return process;
    // Field 3 (the state) on: 9 is the kernel's flags, 22 the start time.
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    if (fields.size() < 20)
        return process;
    process.exists = true;
    process.state = fields.at(0).isEmpty() ? 0 : fields.at(0).at(0);
    process.flags = fields.at(6).toULongLong();
    process.startTime = fields.at(19);
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = status.read(16384).split('\n');
        for (const QByteArray &entry : lines) {
            // Pending signals, of the thread and of the process: SIGKILL
            // sent, the process is ending.
            if (entry.startsWith("SigPnd:") || entry.startsWith("ShdPnd:")) {
                bool ok = false;
                const quint64 mask = entry.mid(7).trimmed().toULongLong(&ok, 16);
                if (ok && (mask & (quint64(1) << (SIGKILL - 1))))
                    process.killPending = true;
            }
        }
    }
    return process;
}

// The kernel's mark of a process on its way out (PF_EXITING).
constexpr quint64 s_exitingFlag = 0x4;

} // namespace

StationLock::StationLock(QString path)
    : m_path(std::move(path))
{
}

StationLock::~StationLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool StationLock::Acquire(int waitMilliseconds)
{
    if (m_fd >= 0)
        return true;
    m_error = 0;
    const QByteArray name = QFile::encodeName(m_path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_error = errno;
        return false;
    }
    QDeadlineTimer deadline(qMax(0, waitMilliseconds));
    std::optional<QDeadlineTimer> ending;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = errno;
            ::close(fd);
            return false;
        }
        if (deadline.hasExpired()) {
            // A live holder refuses the start at once; one that is no more
            // or is ending lets go of the lock as soon as the system has
            // ended it, so that is waited for.
            if (!ending.has_value())
                ending = QDeadlineTimer(s_endingHolderWait);
            if (IsHolderLive() || ending->hasExpired()) {
                ::close(fd);
                return false;
            }
        }
        QThread::msleep(50);
    }
    const ProcessState self = processState(QCoreApplication::applicationPid());
    const QByteArray holder =
        QByteArray::number(QCoreApplication::applicationPid()) + ' ' + self.startTime + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
    m_fd = fd;
    return true;
}

qint64 StationLock::HolderPid() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine(256).simplified().split(' ').value(0).toLongLong();
}

bool StationLock::IsHolderLive() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.read(256);
    // A line not ended yet is being written: its holder has just begun.
    if (!text.endsWith('\n'))
        return false;
    const QList<QByteArray> fields = text.simplified().split(' ');
    bool ok = false;
    const qint64 pid = fields.value(0).toLongLong(&ok);
    if (!ok || pid <= 0)
        return false;
    const ProcessState process = processState(pid);
    if (!process.exists || process.state == 'Z' || process.state == 'X' || (process.flags & s_exitingFlag)
        || process.killPending)
        return false;
    // A file written before the start time was kept names the pid alone.
    return fields.size() < 2 || fields.at(1) == process.startTime;
}

QString StationLock::Refusal(const QString &folder) const
{
    if (m_fd >= 0)
        return QString();
    const QString shown = QDir::toNativeSeparators(folder);
    if (m_error != 0) {
        return QCoreApplication::translate("LMApplication",
                                           "The lock file %1 of the station cannot be opened or locked (%2); this "
                                           "station does not start, so that no photo is printed twice")
            .arg(QDir::toNativeSeparators(m_path), qt_error_string(m_error));
    }
    return QCoreApplication::translate("LMApplication",
                                       "Another station (process %1) is already running on the folder %2; this one "
                                       "does not start, so that no photo is printed twice")
        .arg(HolderPid())
        .arg(shown);
}
