#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QThread;

// Watches the watch folders: one folder per print-size name inside the base
// folder and, when one is set, inside the additional folder.
//
// The looks run on a thread of the watcher's own, which touches nothing
// but the folders: a folder of many thousands of entries costs the window
// nothing while it is read. What a look saw reaches the watcher's thread as
// queued calls, in order: first what the folder holds (what IsFileSettled
// answers from), then the report. Watching a folder and its first look are
// therefore apart: what lies in the folder when its watching is asked for
// counts as there already, what changed after is reported once settled.
//
// The watcher polls on its own timer (once a second unless changed). A
// folder counts as changed when its entry list, owner, group, permissions or
// modification time differ from the last look, or when the size or
// modification time of one of its entries does. An entry is settled once its
// size and modification time have not changed for the settle period (2 s
// unless changed), seen the same at two looks. When the entry last changed
// is judged from the entry's own modification and status-change times where
// they are believable (after the previous look, which saw it otherwise, and
// not in the future), else from the look that first saw its present values;
// a look is made exactly when an entry's settle period ends, not only at the
// next poll. Settling is judged per entry: directoryChanged() is
// emitted for a folder when one of its entries has just settled, also while
// another entry of the folder is still changing, and when a change such as a
// removal has been followed by a look at which every entry is settled. A file
// still being copied in is therefore not reported while it grows. A folder
// that disappears is reported once and no longer watched. Adding a folder
// does not report the entries already in it; they count as settled (an
// entry changed within the file clock's slack of the watch's start counts
// as changed then).
class FileSystemWatcher : public QObject
{
    Q_OBJECT

public:
    // What one look at a folder saw.
    struct FileInfo
    {
        struct Entry
        {
            qint64 size = -1;
            QDateTime lastModified;
            // Same size and time for the settle period.
            bool settled = false;
            // When the size or time last changed (monotonic milliseconds).
            qint64 unchangedSince = 0;
            // The later of the entry's own modification and status-change
            // times (milliseconds since the epoch; 0 when unknown).
            qint64 ownChangeMs = 0;
        };

        FileInfo() = default;
        explicit FileInfo(const QFileInfo &info);
        FileInfo &operator=(const QFileInfo &info);
        // A difference in the entry list, owner, group, permissions,
        // modification time, or in the size or time of an entry.
        bool operator!=(const FileInfo &other) const;
        bool operator==(const FileInfo &other) const { return !(*this != other); }

        uint ownerId = 0;
        uint groupId = 0;
        QFile::Permissions permissions;
        QDateTime lastModified;
        QStringList entries;
        QHash<QString, Entry> entryStates;
        // When the look began (monotonic milliseconds).
        qint64 lookedAt = 0;
    };

    FileSystemWatcher(QString basePath, QString additionalBasePath, QObject *parent = nullptr);
    FileSystemWatcher(QString basePath, QObject *parent = nullptr);
    ~FileSystemWatcher() override;

    QString BasePath() const { return m_basePath; }
    QString AdditionalBasePath() const { return m_additionalBasePath; }
    void SetBasePath(QString path) { m_basePath = path; }
    void SetAdditionalBasePath(QString path) { m_additionalBasePath = path; }

    // Creates and watches <base>/<name> and, with an additional folder,
    // <additional>/<name>, into which a probe file is written and removed so
    // that the entries already lying there are reported at the next looks.
    void AddToWatchDirectory(QString name, bool reportFirstLook = false);
    // Stops watching <base>/<name> and <additional>/<name>; nothing on disk
    // is touched.
    void RemoveToWatchDirectory(QString name);

    // Watches (or stops watching) one folder by its path; WatchFolder
    // creates it when missing and is false when it cannot. What lies in a
    // folder when its watching starts counts as settled and is not reported,
    // unless `reportFirstLook`: then the folder is reported once its first
    // look is in (what lies there is then taken as if just dropped).
    bool WatchFolder(const QString &path, bool reportFirstLook = false);
    void UnwatchFolder(const QString &path);

    QStringList WatchedDirectories() const { return m_paths; }
    bool IsWatched(const QString &path) const;
    // True when the file lies in a watched folder, was seen with the same
    // size and modification time for the settle period, and still has them.
    bool IsFileSettled(const QString &filePath) const;

    // Time between two looks (1000 ms unless changed; tests shorten it).
    void SetPollInterval(int milliseconds);
    int PollInterval() const { return m_pollInterval; }

    // How long an entry must stay the same to count as settled (2000 ms
    // unless changed).
    void SetSettlePeriod(int milliseconds);
    int SettlePeriod() const { return m_settlePeriod; }

    // The looks whose results have reached this thread, and when the look
    // at the soonest end of a settle period was then due (milliseconds from
    // that look; -1 when none is).
    int LooksDone() const { return m_looksDone; }
    int NextSettleLookIn() const { return m_nextSettleLookIn; }

    static constexpr int s_defaultPollInterval = 1000;
    static constexpr int s_defaultSettlePeriod = 2000;
    // File times come from a coarse clock: an entry's own time is taken as
    // this much later than it reads.
    static constexpr int s_fileClockSlack = 20;
    // The least time between two looks at an entry before it is settled.
    static constexpr int s_minRecheckDelay = 10;
    static const QString s_probeFileName;
    // Tests: called on the looks' thread as a look at a folder begins.
    static std::function<void(const QString &path)> s_lookSeam;

signals:
    void directoryChanged(QString path);

protected slots:
    // One look at every watched folder, now (on the watcher's thread).
    void timeout();

private:
    class Looker;
    friend class Looker;

    bool addToWatchDirectoryInternal(const QString &path, bool reportFirstLook);
    static FileInfo look(const QString &path);
    // Monotonic milliseconds.
    static qint64 now();
    static QString cleanPath(const QString &path);
    // Runs `call` on the looks' thread.
    template <typename Call>
    void toLooker(Call call);

    QThread *m_thread = nullptr;
    Looker *m_looker = nullptr;
    QString m_basePath;
    QString m_additionalBasePath;
    // Watched folders in the order they were added, each with the number of
    // its watch (a look's results for an earlier watch of the same path are
    // not taken), and what the last look that reached this thread saw.
    QStringList m_paths;
    QHash<QString, quint64> m_watches;
    quint64 m_lastWatch = 0;
    QHash<QString, FileInfo> m_infos;
    int m_pollInterval = s_defaultPollInterval;
    int m_settlePeriod = s_defaultSettlePeriod;
    int m_looksDone = 0;
    int m_nextSettleLookIn = -1;
};
