#include "FileSystemWatcher.h"

#include "FileSystemHelper.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QMutex>
#include <QTimer>

const QString FileSystemWatcher::s_probeFileName = QStringLiteral("test.txt");

FileSystemWatcher::FileInfo::FileInfo(const QFileInfo &info)
{
    *this = info;
}

FileSystemWatcher::FileInfo &FileSystemWatcher::FileInfo::operator=(const QFileInfo &info)
{
    lookedAt = now();
    ownerId = info.ownerId();
    groupId = info.groupId();
    permissions = info.permissions();
    lastModified = info.lastModified();
    entries.clear();
    entryStates.clear();
    if (info.isDir()) {
        const QFileInfoList list = QDir(info.absoluteFilePath())
                                       .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                          | QDir::NoDotAndDotDot,
                                                      QDir::Unsorted);
        for (const QFileInfo &entry : list) {
            entries.append(entry.fileName());
            Entry state;
            state.size = entry.isDir() ? 0 : entry.size();
            state.lastModified = entry.lastModified();
            const QDateTime statusChanged = entry.metadataChangeTime();
            if (state.lastModified.isValid())
                state.ownChangeMs = state.lastModified.toMSecsSinceEpoch();
            if (statusChanged.isValid())
                state.ownChangeMs = qMax(state.ownChangeMs, statusChanged.toMSecsSinceEpoch());
            entryStates.insert(entry.fileName(), state);
        }
    }
    return *this;
}

bool FileSystemWatcher::FileInfo::operator!=(const FileInfo &other) const
{
    if (ownerId != other.ownerId || groupId != other.groupId || permissions != other.permissions
        || lastModified != other.lastModified || entries.size() != other.entries.size())
        return true;
    for (auto it = entryStates.constBegin(); it != entryStates.constEnd(); ++it) {
        auto found = other.entryStates.constFind(it.key());
        if (found == other.entryStates.constEnd() || found->size != it->size
            || found->lastModified != it->lastModified)
            return true;
    }
    return false;
}

FileSystemWatcher::FileSystemWatcher(QString basePath, QString additionalBasePath, QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
    , m_basePath(basePath)
    , m_additionalBasePath(additionalBasePath)
{
    m_timer->setObjectName(QStringLiteral("FileSystemWatcherPoller"));
    connect(m_timer, &QTimer::timeout, this, &FileSystemWatcher::timeout);
    m_timer->start(m_pollInterval);
    m_settleTimer = new QTimer(this);
    m_settleTimer->setObjectName(QStringLiteral("FileSystemWatcherSettle"));
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setTimerType(Qt::PreciseTimer);
    connect(m_settleTimer, &QTimer::timeout, this, &FileSystemWatcher::timeout);
}

FileSystemWatcher::FileSystemWatcher(QString basePath, QObject *parent)
    : FileSystemWatcher(basePath, QString(), parent)
{
}

FileSystemWatcher::~FileSystemWatcher()
{
    qDebug() << "FileSystemWatcher::~FileSystemWatcher";
}

void FileSystemWatcher::SetPollInterval(int milliseconds)
{
    m_pollInterval = qMax(1, milliseconds);
    m_timer->start(m_pollInterval);
}

QString FileSystemWatcher::cleanPath(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool FileSystemWatcher::IsWatched(const QString &path) const
{
    return m_infos.contains(cleanPath(path));
}

void FileSystemWatcher::AddToWatchDirectory(QString name)
{
    addToWatchDirectoryInternal(FileSystemHelper::PathCombine(m_basePath, name));
    if (m_additionalBasePath.isEmpty())
        return;
    const QString additional = FileSystemHelper::PathCombine(m_additionalBasePath, name);
    addToWatchDirectoryInternal(additional);
    // Writing and removing the probe changes the folder, so the next looks
    // report it and the files already lying in it are taken.
    const QString probe = FileSystemHelper::PathCombine(additional, s_probeFileName);
    if (!QFileInfo::exists(probe)) {
        QFile file(probe);
        if (file.open(QIODevice::ReadWrite)) {
            file.write("something\n");
            file.close();
        }
        file.remove();
    }
    // The probe's write and removal may fall within one tick of the folder's
    // time stamp and leave it looking unchanged: the next look reports the
    // folder either way.
    const QString clean = cleanPath(additional);
    if (m_infos.contains(clean))
        m_changing.insert(clean);
}

void FileSystemWatcher::RemoveToWatchDirectory(QString name)
{
    UnwatchFolder(FileSystemHelper::PathCombine(m_basePath, name));
    if (!m_additionalBasePath.isEmpty())
        UnwatchFolder(FileSystemHelper::PathCombine(m_additionalBasePath, name));
}

bool FileSystemWatcher::WatchFolder(const QString &path)
{
    addToWatchDirectoryInternal(path);
    return IsWatched(path);
}

void FileSystemWatcher::UnwatchFolder(const QString &path)
{
    const QString clean = cleanPath(path);
    m_paths.removeAll(clean);
    m_infos.remove(clean);
    m_changing.remove(clean);
}

bool FileSystemWatcher::addToWatchDirectoryInternal(const QString &path)
{
    if (!FileSystemHelper::CreateDirectory(path)) {
        qDebug() << "FileSystemWatcher::addToWatchDirectoryInternal directory " << path << " not created";
        return false;
    }
    const QString clean = cleanPath(path);
    const bool added = !m_infos.contains(clean);
    if (added) {
        m_paths.append(clean);
        // What lies there already counts as settled.
        FileInfo first = look(clean);
        for (auto entry = first.entryStates.begin(); entry != first.entryStates.end(); ++entry) {
            entry->settled = true;
            entry->unchangedSince = now() - m_settlePeriod;
        }
        m_infos.insert(clean, first);
    }
    qDebug() << "FileSystemWatcher::addToWatchDirectoryInternal " << path << " SUCCESS " << added;
    return added;
}

qint64 FileSystemWatcher::now()
{
    static QElapsedTimer clock;
    static QBasicMutex mutex;
    QMutexLocker locker(&mutex);
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

FileSystemWatcher::FileInfo FileSystemWatcher::look(const QString &path)
{
    return FileInfo(QFileInfo(path));
}

bool FileSystemWatcher::IsFileSettled(const QString &filePath) const
{
    const QFileInfo file(filePath);
    auto folder = m_infos.constFind(cleanPath(file.absolutePath()));
    if (folder == m_infos.constEnd())
        return false;
    auto entry = folder->entryStates.constFind(file.fileName());
    if (entry == folder->entryStates.constEnd() || !entry->settled || !file.exists())
        return false;
    const qint64 size = file.isDir() ? 0 : file.size();
    return size == entry->size && file.lastModified() == entry->lastModified;
}

void FileSystemWatcher::timeout()
{
    const QStringList paths = m_paths;
    for (const QString &path : paths) {
        auto it = m_infos.find(path);
        if (it == m_infos.end())
            continue; // removed by a slot run from an earlier report of this look
        const QFileInfo info(path);
        if (!info.exists() || !info.isDir()) {
            m_paths.removeAll(path);
            m_infos.erase(it);
            m_changing.remove(path);
            onDirectoryChanged(path);
            continue;
        }
        FileInfo seen(info);
        const FileInfo &before = *it;
        const qint64 time = now();
        const qint64 wallTime = QDateTime::currentMSecsSinceEpoch();
        bool newlySettled = false;
        bool allSettled = true;
        for (auto entry = seen.entryStates.begin(); entry != seen.entryStates.end(); ++entry) {
            auto old = before.entryStates.constFind(entry.key());
            const bool same = old != before.entryStates.constEnd() && old->size == entry->size
                              && old->lastModified == entry->lastModified;
            if (same) {
                entry->unchangedSince = old->unchangedSince;
            } else {
                // The change came after the previous look, which saw other
                // values (or no entry), and before this one. The entry's own
                // times place it more exactly; when they fall outside that
                // span (a clock that differs, times set by hand) they are
                // not believed and this look counts as the change. A time of
                // whole seconds comes from a file system that keeps no finer
                // times (some keep even seconds only): the change may have
                // come up to two seconds after it.
                const qint64 slack = entry->ownChangeMs % 1000 == 0 ? 2000 : s_fileClockSlack;
                const qint64 own = time - (wallTime - entry->ownChangeMs);
                const bool believable = entry->ownChangeMs > 0 && own >= before.lookedAt - slack
                                        && own <= time + s_fileClockSlack;
                entry->unchangedSince = believable ? qBound(before.lookedAt, own + slack, time) : time;
            }
            entry->settled = same && time - entry->unchangedSince >= m_settlePeriod;
            newlySettled = newlySettled || (entry->settled && !old->settled);
            allSettled = allSettled && entry->settled;
        }
        const bool changed = seen != before;
        *it = seen;
        if (changed)
            m_changing.insert(path);
        if (newlySettled) {
            if (allSettled)
                m_changing.remove(path);
            onDirectoryChanged(path);
        } else if (!changed && allSettled && m_changing.remove(path)) {
            onDirectoryChanged(path);
        }
    }
    scheduleSettleCheck();
}

void FileSystemWatcher::scheduleSettleCheck()
{
    qint64 soonest = -1;
    for (const FileInfo &info : std::as_const(m_infos)) {
        for (const FileInfo::Entry &entry : info.entryStates) {
            if (entry.settled)
                continue;
            const qint64 due = entry.unchangedSince + m_settlePeriod;
            if (soonest < 0 || due < soonest)
                soonest = due;
        }
    }
    if (soonest < 0) {
        m_settleTimer->stop();
        return;
    }
    // One millisecond late so that the look finds the period over.
    const qint64 delay = qMax<qint64>(s_minRecheckDelay, soonest - now() + 1);
    m_settleTimer->start(int(qMin<qint64>(delay, m_settlePeriod + s_minRecheckDelay)));
}

void FileSystemWatcher::onDirectoryChanged(QString path)
{
    emit directoryChanged(path);
}
