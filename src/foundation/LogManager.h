#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Writer of the debug log: every line goes to the standard error stream and
// is appended to an hourly file "main_<hh>.log" in a folder per day
// ("yyyy_MM_dd") under the log root. Each write opens, appends and closes the
// file under the writer's own mutex, so lines from several threads never
// interleave and every line is on disk when Log() returns.
//
// The history is bounded: with history limits set (the program's writer has
// them), the oldest day folders are removed, on a worker, when the first
// line of a run or of a new hour is written (and after every sixteenth of
// the size limit written), once they are older than the age limit or while
// all of them together are larger than the size limit; then, while still
// larger, the oldest hours of the current day. Each removal is noted in the
// log. With a size limit, the file of an hour is cut into parts of a
// sixteenth of the limit ("main_<hh>-2.log", "-3", ...), so that a log that
// runs away within its hour keeps the bound too: the older parts of the
// current hour go like older hours. The folder of the current day and the
// part being written are never removed.
class LogManager
{
public:
    // One day folder "<yyyy>_<MM>_<dd>" of a log root.
    struct DayFolder
    {
        QString name;
        QDate date;
        // The plain files in it (links and folders are no logs), by name,
        // and their sizes added up.
        QStringList files;
        QList<qint64> sizes;
        // Their times of last change (seconds since the epoch).
        QList<qint64> modified;
        // Plain files whose names hold control characters (a line feed, a
        // tab) or are not valid UTF-8 (shown with replacement characters):
        // no log of the station's is named so, a tool that reads names by
        // line would take the first for other names, and the second cannot
        // be named to it. Not in `files`; their sizes count in `bytes` all
        // the same.
        QStringList oddNames;
        qint64 bytes = 0;
    };
    // The day folders of a root, oldest first. Anything else in the root
    // (other names, links) is not a day folder.
    static QList<DayFolder> DayFolders(const QString &root);
    // Whether a file name holds a control character.
    static bool HasControlCharacters(const QString &name);
    // The hour of a log named "<kind>_<hh>.log" or, cut within its hour,
    // "<kind>_<hh>-<n>.log" (*part: n, 1 for the first part; *kind: the
    // name before "_<hh>"); -1 for another name.
    static int HourOf(const QString &name, int *part = nullptr, QString *kind = nullptr);
    // "<kind>_<hh>.log", or "<kind>_<hh>-<part>.log" for a later part.
    static QString PartName(const QString &kind, int hour, int part);

    struct HistoryLimits
    {
        // Day folders dated more than this many days before today go; 0:
        // no age limit.
        int maxAgeDays = 0;
        // While the day folders hold more than this, the oldest go; 0: no
        // size limit.
        qint64 maxBytes = 0;
    };
    // The station's: 92 days and 3 GiB. An idle station with two printers
    // writes about 59 MiB a day, so at least seven weeks stay for support,
    // and a busy one still keeps a few weeks.
    static HistoryLimits DefaultHistoryLimits();
    // Removes the oldest day folders of the root past the limits, counted
    // from now's day, and while the logs are still larger than the size
    // limit, the oldest hours of today's folder (never the files of now's
    // hour). A folder dated after today is as old as its newest file.
    // Returns one note per folder or file removed (or that could not be
    // removed).
    // `stop` (optional) is looked at before each removal: once set, the
    // pruning ends there.
    static QStringList PruneHistory(const QString &root, const HistoryLimits &limits, const QDateTime &now,
                                    const std::atomic<bool> *stop = nullptr);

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

    // Bounds the history of this writer's root (off by default: limits of
    // 0). Takes effect with the next line written.
    void SetHistoryLimits(const HistoryLimits &limits);
    // Waits until a pruning under way has ended and its thread is gone;
    // false when it did not end within the time.
    bool WaitForHistoryPruned(int timeoutMs = -1);
    ~LogManager();

    // Ends the writer's use of files and folders for the rest of the
    // process (the program's writer, when main returns): the line being
    // written is finished, a pruning under way stops at its next removal
    // and is waited for up to `timeoutMs`, and from then on every line goes
    // to the standard error stream only (when it is enabled), with no file,
    // folder or line hook touched. A thread that still logs while the
    // process exits then uses nothing the exit destroys. False when the
    // pruning did not end within the time.
    bool Close(int timeoutMs);
    bool IsClosed() const;

    // Writes one line stamped with the current local time.
    void Log(const QString &message);
    // Writes one line stamped with the given time (file name and stamp).
    void Log(const QString &message, const QDateTime &now);
    // The same into the file only, never echoed on the standard error
    // stream (debug lines: the terminal shows warnings and errors).
    void LogToFileOnly(const QString &message);

    // The day folder for a date: <root>/<yyyy>_<MM>_<dd>.
    QString GetCurrentFolder(const QDateTime &dateTime) const;
    // The hourly file for a time: <day folder>/main_<hh>.log, or the part
    // of that hour being written.
    QString GetCurrentFile(const QDateTime &dateTime) const;

    // "[dd/MM/yy hh:mm:ss.zzz] message"
    static QString FormatLine(const QString &message, const QDateTime &now);

private:
    QString folderFor(const QDateTime &dateTime) const;

    mutable QMutex m_mutex;
    // Set by Close(), under the mutex; m_closing is read by the pruning
    // without it.
    bool m_closed = false;
    std::atomic<bool> m_closing{false};
    const QChar m_separator = QLatin1Char('_');
    QString m_baseDirectory;
    bool m_standardError = true;

    // The notes of a pruning do not count towards the next one.
    void write(const QString &message, const QDateTime &now, bool echo, bool countsForPruning = true);
    void prune(const QString &root, const HistoryLimits &limits, const QDateTime &started);
    LineHook m_lineHook;
    HistoryLimits m_historyLimits;
    // The hour whose first line started the last pruning, and what was
    // written since.
    QDateTime m_prunedFor;
    // The hour being written and its part (PartName), found in the folder
    // at the first line of the hour.
    QDateTime m_partHour;
    int m_part = 1;
    // The last part of the hour is full: said once.
    bool m_partsSpent = false;
    static int newestPart(const QString &folder, int hour);
    qint64 m_writtenSincePruned = 0;
    // The pruning runs on a thread of its own that lives only while there
    // is pruning to do (no idle thread outlives it), one at a time: a
    // pruning asked for while one runs follows it.
    struct PruneRequest
    {
        QString root;
        HistoryLimits limits;
        QDateTime started;
    };
    void startPruning(const PruneRequest &request);
    void runPruning();
    std::mutex m_pruneMutex;
    std::condition_variable m_pruneDone;
    std::optional<PruneRequest> m_nextPrune;
    bool m_pruning = false;
    std::thread m_pruner;
};

// The program's debug-log writer. Created on first use and never destroyed, so
// a thread that still logs while the process exits finds it intact.
LogManager &debugLogManager();
