#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <thread>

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

    // At most this many events wait while the registry cannot be written;
    // the ones beyond are counted in the debug log.
    static constexpr int s_maxWaiting = 1000;
    // How often waiting events are tried again.
    static constexpr int s_retryMilliseconds = 1000;

    // Appends "[<date and time as Qt::TextDate>] <event>" where the event is
    // the message without the prefix and the blank that follows it. Lost
    // when there is no "txt" folder yet. When the file cannot be written
    // (a full disk) the event waits, in order after any waiting before it,
    // with the time it happened, and is written by a later event or a
    // retry; the debug log says how many waited.
    void Log(const QString &message);

    // At a normal exit (run as the application object goes, once an event
    // had to wait): the waiting events are tried once more; what still
    // cannot be written goes to the standard error (the desktop's journal)
    // as the registry's lines, with the times the events happened, and the
    // debug log says how many.
    void Flush();

    // Ends the registry's use of its file for the rest of the process (when
    // main returns): the waiting events get their last try as with Flush(),
    // the retrying thread is ended (waited for up to `timeoutMs`), and from
    // then on each event goes to the standard error stream as its registry
    // line. False when the thread did not end within the time.
    bool Close(int timeoutMs);

    // An event's text as one line of the registry: every control
    // character (C0 and C1), line and paragraph separator and directional
    // formatting character, which could start a forged line or turn what
    // follows around, and every other format character or character shown
    // as nothing (zero-width space, byte-order mark, soft hyphen, tag
    // characters, variation selectors, a lone surrogate), which could hide
    // in a name, is written as its code ("\x0a", "\u202e", "\U000e0041"),
    // a backslash as two, and a text longer than s_maxEventLength is cut
    // there with a mark that says how much was left out.
    static QString OneLine(QStringView text);
    static constexpr int s_maxEventLength = 4000;

    // Writes the waiting events now and flushes the registry's file: true
    // when every event logged so far is on the disk (or there is no
    // registry), so that what relies on an event having been said may go
    // on; false (with the reason in `error`) while any still waits.
    bool MakeLasting(QString *error = nullptr);

private:
    // Appends the waiting events, the last `fresh` of them just come; true
    // when none wait any more.
    bool writeWaiting(const QString &path, int fresh);
    void startRetries();

    QMutex m_mutex;
    QList<QByteArray> m_waiting;
    int m_dropped = 0;
    bool m_failed = false;
    bool m_retrying = false;
    bool m_flushAtExit = false;
    bool m_closed = false;
    // The thread that tries waiting events again; it waits on m_wake
    // between tries, so that Close() ends it at once.
    std::thread m_retryThread;
    QWaitCondition m_wake;
    // Writes waiting events to the standard error stream (at the end).
    void toStandardError(const QString &path);
};

// The program's event-registry writer; created on first use and never
// destroyed (threads may still log while the process exits).
EventRegistry &eventRegistry();
