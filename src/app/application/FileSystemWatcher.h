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
// modification time of one of its entries does. directoryChanged() is
// emitted for a changed folder only once it has stayed the same between two
// looks, so a file that is still being copied in is not reported while it
// grows; at that moment every entry of the folder is settled (see
// IsFileSettled). A folder that disappears is reported once and no longer
// watched. Adding a folder does not report the entries already in it.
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
            // Same size and time at the last two looks.
            bool settled = false;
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

    QStringList WatchedDirectories() const { return m_paths; }
    bool IsWatched(const QString &path) const;
    // True when the file lies in a watched folder, was seen with the same
    // size and modification time at the last two looks, and still has them.
    bool IsFileSettled(const QString &filePath) const;

    // Time between two looks (1000 ms unless changed; tests shorten it).
    void SetPollInterval(int milliseconds);
    int PollInterval() const { return m_pollInterval; }

    static constexpr int s_defaultPollInterval = 1000;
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
    static QString cleanPath(const QString &path);

    QTimer *m_timer = nullptr;
    QString m_basePath;
    QString m_additionalBasePath;
    // Watched folders in the order they were added, and what the last look saw.
    QStringList m_paths;
    QHash<QString, FileInfo> m_infos;
    // Folders that changed and have not yet stayed the same for one look.
    QSet<QString> m_changing;
    int m_pollInterval = s_defaultPollInterval;
};
