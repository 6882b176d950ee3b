#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>

// Writer of the event registry: the events meant for the operator, one line
// each, appended to "txt/eventRegistry.txt" beside the program. An event is a
// warning whose text begins with "EVTREG_"; the message handler routes it here
// instead of the debug log.
class EventRegistry
{
public:
    static constexpr const char *s_fileName = "txt/eventRegistry.txt";
    static constexpr const char *s_prefix = "EVTREG_";

    EventRegistry() = default;

    // The registry file beside the program; empty before the program's
    // directory is known.
    static QString GetFilePath();

    // A date and time as Qt::TextDate writes it ("Thu Mar 7 09:05:03 2024").
    static QString FormatTextDate(const QDateTime &dateTime);

    // Appends "[<date and time as Qt::TextDate>] <event>" where the event is
    // the message without the prefix and the blank that follows it. Lost
    // silently when the file cannot be opened (e.g. no "txt" folder yet).
    void Log(const QString &message);

private:
    QMutex m_mutex;
};

// The program's event-registry writer; created on first use and never
// destroyed (threads may still log while the process exits).
EventRegistry &eventRegistry();
