#include "StationLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            break;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = errno;
            ::close(fd);
            return false;
        }
        if (deadline.hasExpired()) {
            ::close(fd);
            return false;
        }
        QThread::msleep(100);
    }
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd, 0) == 0)
        (void)!::pwrite(fd, pid.constData(), size_t(pid.size()), 0);
    m_fd = fd;
    return true;
}

qint64 StationLock::HolderPid() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine().trimmed().toLongLong();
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
