#pragma once

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QTimer;

// Watches the watch folders: one folder per print-size name inside the base
// folder and, when one is set, inside the additional folder.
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
// does not report the entries already in it; they count as settled.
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
    void AddToWatchDirectory(QString name);
    // Stops watching <base>/<name> and <additional>/<name>; nothing on disk
    // is touched.
    void RemoveToWatchDirectory(QString name);

    // Watches (or stops watching) one folder by its path; WatchFolder
    // creates it when missing and is false when it cannot. What lies in a
    // folder when its watching starts counts as settled and is not reported.
    bool WatchFolder(const QString &path);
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
    void SetSettlePeriod(int milliseconds) { m_settlePeriod = qMax(0, milliseconds); }
    int SettlePeriod() const { return m_settlePeriod; }

    static constexpr int s_defaultPollInterval = 1000;
    static constexpr int s_defaultSettlePeriod = 2000;
    // File times come from a coarse clock: an entry's own time is taken as
    // this much later than it reads.
    static constexpr int s_fileClockSlack = 20;
    // The least time between two looks at an entry before it is settled.
    static constexpr int s_minRecheckDelay = 10;
    static const QString s_probeFileName;

signals:
    void directoryChanged(QString path);

protected slots:
    // One look at every watched folder.
    void timeout();

private slots:
    void onDirectoryChanged(QString path);

private:
    bool addToWatchDirectoryInternal(const QString &path);
    static FileInfo look(const QString &path);
    // Starts the settle timer for the soonest end of a settle period.
    void scheduleSettleCheck();
    // Monotonic milliseconds.
    static qint64 now();
    static QString cleanPath(const QString &path);

    QTimer *m_timer = nullptr;
    QTimer *m_settleTimer = nullptr;
    QString m_basePath;
    QString m_additionalBasePath;
    // Watched folders in the order they were added, and what the last look saw.
    QStringList m_paths;
    QHash<QString, FileInfo> m_infos;
    // Folders that changed and have not yet stayed the same for one look.
    QSet<QString> m_changing;
    int m_pollInterval = s_defaultPollInterval;
    int m_settlePeriod = s_defaultSettlePeriod;
};
