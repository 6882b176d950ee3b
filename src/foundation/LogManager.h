#pragma once

#include <QDateTime>
#include <QMutex>
#include <QString>

#include <functional>

// Writer of the debug log: every line goes to the standard error stream and
// is appended to an hourly file "main_<hh>.log" in a folder per day
// ("yyyy_MM_dd") under the log root. Each write opens, appends and closes the
// file under the writer's own mutex, so lines from several threads never
// interleave and every line is on disk when Log() returns.
class LogManager
{
public:
    // The log root: "zovlumo/Logs" under $XDG_DATA_HOME (default
    // ~/.local/share). The printer core writes its own log to the same root.
    static QString DefaultBaseDirectory();
    // The log root of the program's debug log (debugLogManager()).
    static QString BaseDirectory();

    explicit LogManager(const QString &baseDirectory = DefaultBaseDirectory());

    QString GetBaseDirectory() const;
    void SetBaseDirectory(const QString &baseDirectory);

    // Whether lines are echoed on the standard error stream (on by default).
    void SetStandardErrorEnabled(bool enabled);

    // Called with every finished line after it was written, while the writer
    // still holds its lock (a live log view, tests). A message logged from
    // inside it does not block: the message handler sends such a message to
    // the standard error stream only.
    using LineHook = std::function<void(const QString &line)>;
    void SetLineHook(LineHook hook);

    // Writes one line stamped with the current local time.
    void Log(const QString &message);
    // Writes one line stamped with the given time (file name and stamp).
    void Log(const QString &message, const QDateTime &now);
    // The same into the file only, never echoed on the standard error
    // stream (debug lines: the terminal shows warnings and errors).
    void LogToFileOnly(const QString &message);

    // The day folder for a date: <root>/<yyyy>_<MM>_<dd>.
    QString GetCurrentFolder(const QDateTime &dateTime) const;
    // The hourly file for a time: <day folder>/main_<hh>.log.
    QString GetCurrentFile(const QDateTime &dateTime) const;

    // "[dd/MM/yy hh:mm:ss.zzz] message"
    static QString FormatLine(const QString &message, const QDateTime &now);

private:
    QString folderFor(const QDateTime &dateTime) const;

    mutable QMutex m_mutex;
    const QChar m_separator = QLatin1Char('_');
    QString m_baseDirectory;
    bool m_standardError = true;

    void write(const QString &message, const QDateTime &now, bool echo);
    LineHook m_lineHook;
};

// The program's debug-log writer. Created on first use and never destroyed, so
// a thread that still logs while the process exits finds it intact.
LogManager &debugLogManager();
