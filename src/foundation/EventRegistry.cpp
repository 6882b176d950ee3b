#include "EventRegistry.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "Repository.h"

#include "LogManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QDeadlineTimer>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString EventRegistry::GetFilePath()
{
    const QString dataDirectory = Repository::GetDataDirectory();
    if (dataDirectory.isEmpty())
        return QString();
    return FileSystemHelper::PathCombine(dataDirectory, QString::fromLatin1(s_fileName));
}

QString EventRegistry::FormatTextDate(const QDateTime &dateTime)
{
    // The toolkit's text date form ("Thu Mar 7 09:05:03 2024"), built by hand:
    // the locale and calendar machinery is gone while the process exits.
    static const char *const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    if (!date.isValid() || !time.isValid())
        return QString();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s %s %d %02d:%02d:%02d %d", days[date.dayOfWeek() - 1],
                  months[date.month() - 1], date.day(), time.hour(), time.minute(), time.second(), date.year());
    return QString::fromLatin1(buffer);
}

namespace {

// Appends the bytes to the file in one piece: on any failure what was
// written of them is taken back, so that a later try adds whole lines.
// 0, or the errno.
int appendWhole(const QByteArray &path, const QByteArray &bytes)
{
    int fd;
    do {
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    struct stat st;
    const bool sized = ::fstat(fd, &st) == 0;
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    int error = 0;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written == 0 ? EIO : errno;
            break;
        }
        data += written;
        left -= written;
    }
    if (error != 0 && sized)
        (void)!::ftruncate(fd, st.st_size);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace

namespace {

// Whether a character is shown by its code in an event: what could start a
// forged line (C0 and C1 controls, line and paragraph separators), turn the
// view around (directional formatting) or hide in a name unseen: every
// format character (zero-width space and joiners, byte-order mark, soft
// hyphen, tag characters), a lone surrogate, and the other characters
// shown as nothing (Hangul fillers, the combining grapheme joiner,
// variation selectors, the reserved ignorable ones).
bool shownByCode(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == 0x034f || c == 0x115f || c == 0x1160 || c == 0x17b4 || c == 0x17b5 || (c >= 0x180b && c <= 0x180f)
        || (c >= 0x2060 && c <= 0x206f) || c == 0x3164 || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xffa0
        || (c >= 0xfff0 && c <= 0xfff8) || (c >= 0x1bca0 && c <= 0x1bca3) || (c >= 0x1d173 && c <= 0x1d17a)
        || (c >= 0xe0000 && c <= 0xe0fff);
}

} // namespace

QString EventRegistry::OneLine(QStringView text)
{
    QString line;
    line.reserve(qMin<qsizetype>(text.size(), s_maxEventLength) + 16);
    qsizetype taken = 0;
    while (taken < text.size() && line.size() < s_maxEventLength) {
        // One character at a time: a pair of surrogates is one (a tag
        // character is such a pair), a lone one stays itself.
        char32_t c = text.at(taken).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(c) && taken + 1 < text.size() && text.at(taken + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(taken), text.at(taken + 1));
            units = 2;
        }
        if (c == u'\\') {
            line += QStringLiteral("\\\\");
        } else if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", unsigned(c));
            line += QLatin1String(code);
        } else if (shownByCode(c)) {
            char code[16];
            if (c > 0xffff)
                std::snprintf(code, sizeof code, "\\U%08x", unsigned(c));
            else
                std::snprintf(code, sizeof code, "\\u%04x", unsigned(c));
            line += QLatin1String(code);
        } else {
            line += text.mid(taken, units);
        }
        taken += units;
    }
    if (taken < text.size())
        line += QStringLiteral("\u2026 (+%1)").arg(text.size() - taken);
    return line;
}

void EventRegistry::Log(const QString &message)
{
    // The time the event happened, also when it is written later.
    const int skip = static_cast<int>(std::strlen(s_prefix)) + 1;
    // One event, one line: what came from outside (a printer's serial
    // number, a file name) cannot start another.
    const QString line = QLatin1Char('[') + FormatTextDate(QDateTime::currentDateTime()) + QStringLiteral("] ")
        + OneLine(QStringView(message).mid(qMin<qsizetype>(skip, message.size()))) + QLatin1Char('\n');

    QMutexLocker locker(&m_mutex);
    if (m_closed) {
        // The process is ending: the registry's line goes to the standard
        // error stream (the desktop's journal).
        std::fputs(line.toUtf8().constData(), stderr);
        std::fflush(stderr);
        return;
    }
    const QString path = GetFilePath();
    if (path.isEmpty())
        return;
    // Before the folder is made (the station's first start) there is no
    // registry yet.
    if (m_waiting.isEmpty() && !QFileInfo(path).absoluteDir().exists())
        return;
    const bool kept = m_waiting.size() < s_maxWaiting;
    if (kept)
        m_waiting.append(line.toUtf8());
    else
        ++m_dropped;
    writeWaiting(path, kept ? 1 : 0);
}

bool EventRegistry::writeWaiting(const QString &path, int fresh)
{
    if (m_waiting.isEmpty())
        return true;
    const bool late = m_failed;
    const int count = int(m_waiting.size());
    const int waited = count - fresh;
    const int error = appendWhole(QFile::encodeName(path), m_waiting.join());
    if (error != 0) {
        if (!m_failed)
            debugLogManager().LogToFileOnly(QStringLiteral("EventRegistry: the event registry %1 cannot be written "
                                                           "(%2); %3 events wait for it")
                                                .arg(path, qt_error_string(error))
                                                .arg(count));
        m_failed = true;
        startRetries();
        return false;
    }
    m_waiting.clear();
    m_failed = false;
    if (late) {
        debugLogManager().LogToFileOnly(
            QStringLiteral("EventRegistry: %1 events waited and are written now%2")
                .arg(waited)
                .arg(m_dropped > 0 ? QStringLiteral("; %1 more did not fit in the wait and are lost").arg(m_dropped)
                                   : QString()));
    }
    m_dropped = 0;
    return true;
}

void EventRegistry::Flush()
{
    QMutexLocker locker(&m_mutex);
    if (m_closed || (m_waiting.isEmpty() && m_dropped == 0))
        return;
    const QString path = GetFilePath();
    if (!path.isEmpty() && writeWaiting(path, 0))
        return;
    toStandardError(path);
}

void EventRegistry::toStandardError(const QString &path)
{
    const int count = int(m_waiting.size());
    std::fprintf(stderr, "The event registry %s cannot be written; the %d events that waited for it follow.\n",
                 QFile::encodeName(path).constData(), count);
    for (const QByteArray &line : std::as_const(m_waiting))
        std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
    debugLogManager().LogToFileOnly(
        QStringLiteral("EventRegistry: %1 events could not be written at the exit and went to the standard error%2")
            .arg(count)
            .arg(m_dropped > 0 ? QStringLiteral("; %1 more did not fit in the wait and are lost").arg(m_dropped)
                               : QString()));
    m_waiting.clear();
    m_dropped = 0;
}

bool EventRegistry::Close(int timeoutMs)
{
    std::thread retrying;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_closed && (!m_waiting.isEmpty() || m_dropped > 0)) {
            const QString path = GetFilePath();
            if (path.isEmpty() || !writeWaiting(path, 0))
                toStandardError(path);
        }
        m_closed = true;
        m_wake.wakeAll();
        retrying = std::move(m_retryThread);
    }
    if (!retrying.joinable())
        return true;
    // The thread sees m_closed as soon as it has the lock again.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        {
            QMutexLocker locker(&m_mutex);
            if (!m_retrying) {
                locker.unlock();
                retrying.join();
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    retrying.detach();
    return false;
}

bool EventRegistry::MakeLasting(QString *error)
{
    QMutexLocker locker(&m_mutex);
    if (m_closed) {
        if (error)
            *error = QStringLiteral("the event registry is closed");
        return false;
    }
    const QString path = GetFilePath();
    if (path.isEmpty())
        return true;
    if (!writeWaiting(path, 0)) {
        if (error)
            *error = QStringLiteral("%1 events wait for the event registry %2").arg(m_waiting.size()).arg(path);
        return false;
    }
    return !QFileInfo::exists(path) || DurableFile::SyncFile(path, error);
}

namespace {
void flushEventRegistryAtExit()
{
    eventRegistry().Flush();
}
} // namespace

void EventRegistry::startRetries()
{
    // Whatever still waits when the program ends gets a last try.
    if (!m_flushAtExit) {
        m_flushAtExit = true;
        qAddPostRoutine(flushEventRegistryAtExit);
    }
    if (m_retrying || m_closed)
        return;
    // A thread that ended its tries has let go of the lock for good.
    if (m_retryThread.joinable())
        m_retryThread.join();
    m_retrying = true;
    // Events may be rare: the waiting ones are tried again until written,
    // not only when the next one comes.
    m_retryThread = std::thread([this] {
        QMutexLocker locker(&m_mutex);
        for (;;) {
            m_wake.wait(&m_mutex, QDeadlineTimer(s_retryMilliseconds));
            const QString path = m_closed ? QString() : GetFilePath();
            if (path.isEmpty() || m_waiting.isEmpty() || writeWaiting(path, 0)) {
                m_retrying = false;
                return;
            }
        }
    });
}

EventRegistry &eventRegistry()
{
    static EventRegistry *const instance = new EventRegistry();
    return *instance;
}
