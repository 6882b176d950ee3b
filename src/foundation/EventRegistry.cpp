#include "EventRegistry.h"

#include "FileSystemHelper.h"
#include "Repository.h"

#include <QDateTime>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstring>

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

void EventRegistry::Log(const QString &message)
{
    QMutexLocker locker(&m_mutex);

    const QString path = GetFilePath();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;

    // The message stream puts one blank between the prefix and the event text.
    const int skip = static_cast<int>(std::strlen(s_prefix)) + 1;
    const QString line = QLatin1Char('[') + FormatTextDate(QDateTime::currentDateTime()) + QStringLiteral("] ")
        + message.mid(skip);
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    stream << line << '\n';
    stream.flush();
    file.close();
}

EventRegistry &eventRegistry()
{
    static EventRegistry *const instance = new EventRegistry();
    return *instance;
}
