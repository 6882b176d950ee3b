#include "LogManager.h"

#include "FileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {
// Two-digit field without going through the locale or calendar machinery,
// which is torn down while the process exits (threads may still log then).
QString twoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return QString::fromLatin1(buffer);
}
} // namespace

QString LogManager::DefaultBaseDirectory()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/zovlumo/Logs"));
}

QString LogManager::BaseDirectory()
{
    return debugLogManager().GetBaseDirectory();
}

LogManager::LogManager(const QString &baseDirectory)
    : m_baseDirectory(baseDirectory)
{
}

QString LogManager::GetBaseDirectory() const
{
    QMutexLocker locker(&m_mutex);
    return m_baseDirectory;
}

void LogManager::SetBaseDirectory(const QString &baseDirectory)
{
    QMutexLocker locker(&m_mutex);
    m_baseDirectory = baseDirectory;
}

void LogManager::SetStandardErrorEnabled(bool enabled)
{
    QMutexLocker locker(&m_mutex);
    m_standardError = enabled;
}

void LogManager::SetLineHook(LineHook hook)
{
    QMutexLocker locker(&m_mutex);
    m_lineHook = std::move(hook);
}

QString LogManager::folderFor(const QDateTime &dateTime) const
{
    const QDate date = dateTime.date();
    char year[16];
    std::snprintf(year, sizeof year, "%04d", date.year());
    return m_baseDirectory + QLatin1Char('/') + QString::fromLatin1(year) + m_separator
        + twoDigits(date.month()) + m_separator + twoDigits(date.day());
}

QString LogManager::GetCurrentFolder(const QDateTime &dateTime) const
{
    QMutexLocker locker(&m_mutex);
    return folderFor(dateTime);
}

QString LogManager::GetCurrentFile(const QDateTime &dateTime) const
{
    QMutexLocker locker(&m_mutex);
    return folderFor(dateTime) + QStringLiteral("/main_") + twoDigits(dateTime.time().hour())
        + QStringLiteral(".log");
}

QString LogManager::FormatLine(const QString &message, const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%02d/%02d/%02d %02d:%02d:%02d.%03d] ", date.day(), date.month(),
                  date.year() % 100, time.hour(), time.minute(), time.second(), time.msec());
    return QString::fromLatin1(stamp) + message;
}

void LogManager::Log(const QString &message)
{
    Log(message, QDateTime::currentDateTime());
}

void LogManager::Log(const QString &message, const QDateTime &now)
{
    write(message, now, true);
}

void LogManager::LogToFileOnly(const QString &message)
{
    write(message, QDateTime::currentDateTime(), false);
}

void LogManager::write(const QString &message, const QDateTime &now, bool echo)
{
    QMutexLocker locker(&m_mutex);

    const QString folder = folderFor(now);
    const bool haveFolder = !m_baseDirectory.isEmpty() && FileSystemHelper::CreateDirectory(folder);
    const QString line = FormatLine(message, now);

    if (echo && m_standardError) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }

    if (haveFolder) {
        QFile file(folder + QStringLiteral("/main_") + twoDigits(now.time().hour()) + QStringLiteral(".log"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            QTextStream stream(&file);
            stream.setEncoding(QStringConverter::Utf8);
            stream << line << '\n';
            stream.flush();
            file.close();
        }
    }

    if (m_lineHook)
        m_lineHook(line);
}

LogManager &debugLogManager()
{
    static LogManager *const instance = new LogManager();
    return *instance;
}
