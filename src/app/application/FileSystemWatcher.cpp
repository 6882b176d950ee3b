#include "FileSystemWatcher.h"

#include "FileSystemHelper.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

const QString FileSystemWatcher::s_probeFileName = QStringLiteral("test.txt");
std::function<void(const QString &path)> FileSystemWatcher::s_lookSeam;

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

// The looks, on the watcher's thread of its own. It holds the state the
// looks compare with, and hands what they saw to the watcher by queued
// calls; it touches nothing else.
class FileSystemWatcher::Looker : public QObject
{
public:
    Looker(FileSystemWatcher *watcher, int pollInterval, int settlePeriod)
        : m_watcher(watcher)
        , m_pollInterval(pollInterval)
        , m_settlePeriod(settlePeriod)
    {
    }

    // On the looks' thread, once it runs.
    void start()
    {
        m_timer = new QTimer(this);
        m_timer->setObjectName(QStringLiteral("FileSystemWatcherPoller"));
        connect(m_timer, &QTimer::timeout, this, &Looker::lookAtAll);
        m_timer->start(m_pollInterval);
        m_settleTimer = new QTimer(this);
        m_settleTimer->setObjectName(QStringLiteral("FileSystemWatcherSettle"));
        m_settleTimer->setSingleShot(true);
        m_settleTimer->setTimerType(Qt::PreciseTimer);
        connect(m_settleTimer, &QTimer::timeout, this, &Looker::lookAtAll);
    }

    void setPollInterval(int milliseconds)
    {
        m_pollInterval = milliseconds;
        if (m_timer)
            m_timer->start(m_pollInterval);
    }

    void setSettlePeriod(int milliseconds) { m_settlePeriod = milliseconds; }

    // The first look at a folder: what changed before `askedAtMs` (wall
    // time) counts as there already and settled; what changed after, or so
    // close before that the coarse file clock cannot tell, as changing
    // since then.
    void watch(const QString &path, quint64 watch, qint64 askedAtMs, bool report)
    {
        if (!m_infos.contains(path))
            m_paths.append(path);
        m_watches.insert(path, watch);
        m_changing.remove(path);
        FileInfo first = look(path);
        const qint64 time = now();
        const qint64 wallTime = QDateTime::currentMSecsSinceEpoch();
        for (auto entry = first.entryStates.begin(); entry != first.entryStates.end(); ++entry) {
            // A time of whole seconds may stand for any moment of its second.
            const qint64 latest = entry->ownChangeMs + (entry->ownChangeMs % 1000 == 0 ? 999 : 0) + s_fileClockSlack;
            if (entry->ownChangeMs > 0 && latest >= askedAtMs && entry->ownChangeMs <= wallTime + s_fileClockSlack) {
                entry->settled = false;
                entry->unchangedSince = qMin(time, time - (wallTime - latest));
            } else {
                entry->settled = true;
                entry->unchangedSince = time - m_settlePeriod;
            }
        }
        m_infos.insert(path, first);
        publish(path, watch, first);
        if (report)
            toWatcher([path, watch](FileSystemWatcher *watcher) {
                if (watcher->m_watches.value(path) == watch)
                    emit watcher->directoryChanged(path);
            });
        scheduleSettleCheck();
    }

    void unwatch(const QString &path)
    {
        m_paths.removeAll(path);
        m_infos.remove(path);
        m_watches.remove(path);
        m_changing.remove(path);
    }

    // The folder is reported at the next look even when it looks unchanged.
    void markChanging(const QString &path)
    {
        if (m_infos.contains(path))
            m_changing.insert(path);
    }

    void lookAtAll()
    {
        const QStringList paths = m_paths;
        for (const QString &path : paths) {
            auto it = m_infos.find(path);
            if (it == m_infos.end())
                continue;
            const quint64 watch = m_watches.value(path);
            const QFileInfo info(path);
            if (!info.exists() || !info.isDir()) {
                unwatch(path);
                toWatcher([path, watch](FileSystemWatcher *watcher) {
                    if (watcher->m_watches.value(path) != watch)
                        return;
                    watcher->m_paths.removeAll(path);
                    watcher->m_watches.remove(path);
                    watcher->m_infos.remove(path);
                    emit watcher->directoryChanged(path);
                });
                continue;
            }
            if (s_lookSeam)
                s_lookSeam(path);
            FileInfo seen(info);
            const FileInfo &before = *it;
            const qint64 time = now();
            const qint64 wallTime = QDateTime::currentMSecsSinceEpoch();
            bool newlySettled = false;
            bool allSettled = true;
            bool settledChanged = false;
            for (auto entry = seen.entryStates.begin(); entry != seen.entryStates.end(); ++entry) {
                auto old = before.entryStates.constFind(entry.key());
                const bool same = old != before.entryStates.constEnd() && old->size == entry->size
                                  && old->lastModified == entry->lastModified;
                if (same) {
                    entry->unchangedSince = old->unchangedSince;
                } else {
                    // The change came after the previous look, which saw
                    // other values (or no entry), and before this one. The
                    // entry's own times place it more exactly; when they
                    // fall outside that span (a clock that differs, times
                    // set by hand) they are not believed and this look
                    // counts as the change. A time of whole seconds comes
                    // from a file system that keeps no finer times (some
                    // keep even seconds only): the change may have come up
                    // to two seconds after it.
                    const qint64 slack = entry->ownChangeMs % 1000 == 0 ? 2000 : s_fileClockSlack;
                    const qint64 own = time - (wallTime - entry->ownChangeMs);
                    const bool believable = entry->ownChangeMs > 0 && own >= before.lookedAt - slack
                                            && own <= time + s_fileClockSlack;
                    entry->unchangedSince = believable ? qBound(before.lookedAt, own + slack, time) : time;
                }
                entry->settled = same && time - entry->unchangedSince >= m_settlePeriod;
                const bool wasSettled = same && old->settled;
                newlySettled = newlySettled || (entry->settled && !wasSettled);
                settledChanged = settledChanged || entry->settled != wasSettled;
                allSettled = allSettled && entry->settled;
            }
            const bool changed = seen != before;
            *it = seen;
            // What IsFileSettled answers from, when it differs.
            if (changed || settledChanged)
                publish(path, watch, seen);
            if (changed)
                m_changing.insert(path);
            bool report = false;
            if (newlySettled) {
                if (allSettled)
                    m_changing.remove(path);
                report = true;
            } else if (!changed && allSettled && m_changing.remove(path)) {
                report = true;
            }
            if (report)
                toWatcher([path, watch](FileSystemWatcher *watcher) {
                    if (watcher->m_watches.value(path) == watch)
                        emit watcher->directoryChanged(path);
                });
        }
        const int next = scheduleSettleCheck();
        toWatcher([next](FileSystemWatcher *watcher) {
            ++watcher->m_looksDone;
            watcher->m_nextSettleLookIn = next;
        });
    }

private:
    template <typename Call>
    void toWatcher(Call call)
    {
        // The watcher ends this thread before it goes, and what is posted
        // to it goes with it.
        FileSystemWatcher *watcher = m_watcher;
        QMetaObject::invokeMethod(watcher, [watcher, call] { call(watcher); }, Qt::QueuedConnection);
    }

    void publish(const QString &path, quint64 watch, const FileInfo &info)
    {
        toWatcher([path, watch, info](FileSystemWatcher *watcher) {
            if (watcher->m_watches.value(path) == watch)
                watcher->m_infos.insert(path, info);
        });
    }

    // Starts the settle timer for the soonest end of a settle period; its
    // delay (-1: none).
    int scheduleSettleCheck()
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
            return -1;
        }
        // One millisecond late so that the look finds the period over.
        const qint64 delay = qMax<qint64>(s_minRecheckDelay, soonest - now() + 1);
        const int interval = int(qMin<qint64>(delay, m_settlePeriod + s_minRecheckDelay));
        m_settleTimer->start(interval);
        return interval;
    }

    // Only a context for the queued calls: never used on this thread.
    FileSystemWatcher *const m_watcher;
    QTimer *m_timer = nullptr;
    QTimer *m_settleTimer = nullptr;
    QStringList m_paths;
    QHash<QString, FileInfo> m_infos;
    QHash<QString, quint64> m_watches;
    // Folders that changed and have not yet stayed the same for one look.
    QSet<QString> m_changing;
    int m_pollInterval;
    int m_settlePeriod;
};

FileSystemWatcher::FileSystemWatcher(QString basePath, QString additionalBasePath, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread(this))
    , m_basePath(basePath)
    , m_additionalBasePath(additionalBasePath)
{
    m_thread->setObjectName(QStringLiteral("FolderLooks"));
    m_looker = new Looker(this, m_pollInterval, m_settlePeriod);
    m_looker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_looker, &QObject::deleteLater);
    m_thread->start();
    toLooker([](Looker *looker) { looker->start(); });
}

FileSystemWatcher::FileSystemWatcher(QString basePath, QObject *parent)
    : FileSystemWatcher(basePath, QString(), parent)
{
}

FileSystemWatcher::~FileSystemWatcher()
{
    qDebug() << "FileSystemWatcher::~FileSystemWatcher";
    // A look under way ends first; the looker goes with its thread.
    m_thread->quit();
    m_thread->wait();
}

template <typename Call>
void FileSystemWatcher::toLooker(Call call)
{
    Looker *looker = m_looker;
    QMetaObject::invokeMethod(looker, [looker, call] { call(looker); }, Qt::QueuedConnection);
}

void FileSystemWatcher::SetPollInterval(int milliseconds)
{
    m_pollInterval = qMax(1, milliseconds);
    const int interval = m_pollInterval;
    toLooker([interval](Looker *looker) { looker->setPollInterval(interval); });
}

void FileSystemWatcher::SetSettlePeriod(int milliseconds)
{
    m_settlePeriod = qMax(0, milliseconds);
    const int period = m_settlePeriod;
    toLooker([period](Looker *looker) { looker->setSettlePeriod(period); });
}

void FileSystemWatcher::timeout()
{
    toLooker([](Looker *looker) { looker->lookAtAll(); });
}

QString FileSystemWatcher::cleanPath(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool FileSystemWatcher::IsWatched(const QString &path) const
{
    return m_watches.contains(cleanPath(path));
}

void FileSystemWatcher::AddToWatchDirectory(QString name, bool reportFirstLook)
{
    addToWatchDirectoryInternal(FileSystemHelper::PathCombine(m_basePath, name), reportFirstLook);
    if (m_additionalBasePath.isEmpty())
        return;
    const QString additional = FileSystemHelper::PathCombine(m_additionalBasePath, name);
    addToWatchDirectoryInternal(additional, reportFirstLook);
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
    if (m_watches.contains(clean))
        toLooker([clean](Looker *looker) { looker->markChanging(clean); });
}

void FileSystemWatcher::RemoveToWatchDirectory(QString name)
{
    UnwatchFolder(FileSystemHelper::PathCombine(m_basePath, name));
    if (!m_additionalBasePath.isEmpty())
        UnwatchFolder(FileSystemHelper::PathCombine(m_additionalBasePath, name));
}

bool FileSystemWatcher::WatchFolder(const QString &path, bool reportFirstLook)
{
    addToWatchDirectoryInternal(path, reportFirstLook);
    return IsWatched(path);
}

void FileSystemWatcher::UnwatchFolder(const QString &path)
{
    const QString clean = cleanPath(path);
    m_paths.removeAll(clean);
    m_infos.remove(clean);
    if (m_watches.remove(clean))
        toLooker([clean](Looker *looker) { looker->unwatch(clean); });
}

bool FileSystemWatcher::addToWatchDirectoryInternal(const QString &path, bool reportFirstLook)
{
    if (!FileSystemHelper::CreateDirectory(path)) {
        qDebug() << "FileSystemWatcher::addToWatchDirectoryInternal directory " << path << " not created";
        return false;
    }
    const QString clean = cleanPath(path);
    const bool added = !m_watches.contains(clean);
    if (added) {
        m_paths.append(clean);
        const quint64 watch = ++m_lastWatch;
        m_watches.insert(clean, watch);
        const qint64 askedAt = QDateTime::currentMSecsSinceEpoch();
        toLooker([clean, watch, askedAt, reportFirstLook](Looker *looker) {
            looker->watch(clean, watch, askedAt, reportFirstLook);
        });
    } else if (reportFirstLook) {
        // Watched already: reported at the next look all the same.
        toLooker([clean](Looker *looker) { looker->markChanging(clean); });
    }
    qDebug() << "FileSystemWatcher::addToWatchDirectoryInternal " << path << " SUCCESS " << added;
    return added;
}

qint64 FileSystemWatcher::now()
{
    // Both threads read it; made once.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

FileSystemWatcher::FileInfo FileSystemWatcher::look(const QString &path)
{
    if (s_lookSeam)
        s_lookSeam(path);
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
