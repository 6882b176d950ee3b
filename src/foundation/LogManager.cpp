#include "LogManager.h"

#include "FileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
// Two-digit field without going through the locale or calendar machinery,
// which is torn down while the process exits (threads may still log then).
QString twoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return QString::fromLatin1(buffer);
}

// The highest part number the names of the log's parts take.
constexpr int s_lastPart = 999999;

// Appends the line to a part of the log that is a plain file of this
// user's: never through a link, never waiting on a FIFO. False for
// anything else at that name.
bool appendToPart(const QString &path, const QByteArray &line)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    struct stat info;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    const char *data = line.constData();
    qsizetype left = ok ? line.size() : 0;
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        data += written;
        left -= written;
    }
    ::close(fd);
    return ok;
}
} // namespace

QString LogManager::DefaultBaseDirectory()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome + QStringLiteral("/zovlumo/Logs"));
}

QString LogManager::BaseDirectory()
{
    return debugLogManager().GetBaseDirectory();
}

LogManager::LogManager(const QString &baseDirectory)
    : m_baseDirectory(baseDirectory)
{
}

LogManager::~LogManager()
{
    WaitForHistoryPruned(-1);
}

namespace {

// The plain files of a folder whose names are not valid UTF-8: a listing
// hands such a name over changed, naming no file, so they would go
// unseen. Their names as shown (changed) and their sizes.
void undecodableFiles(const QString &folder, QStringList *names, qint64 *bytes)
{
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (QFile::encodeName(QFile::decodeName(raw)) == raw)
            continue;
        struct stat info;
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        names->append(QFile::decodeName(raw));
        *bytes += info.st_size;
    }
    ::closedir(dir);
}

} // namespace

QList<LogManager::DayFolder> LogManager::DayFolders(const QString &root)
{
    // Anchored at the very end: "$" would also take a name that ends with
    // a line feed.
    // Never destroyed, as no object the log uses is: a thread may log while
    // the process exits.
    static const QRegularExpression &dayName
        = *new QRegularExpression(QStringLiteral("\\A(\\d{4})_(\\d{2})_(\\d{2})\\z"));
    QList<DayFolder> days;
    if (root.isEmpty())
        return days;
    const QDir dir(root);
    for (const QFileInfo &entry : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        if (entry.isSymLink())
            continue;
        const QRegularExpressionMatch match = dayName.match(entry.fileName());
        if (!match.hasMatch())
            continue;
        DayFolder day;
        day.name = entry.fileName();
        day.date = QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        if (!day.date.isValid())
            continue;
        const QDir folder(entry.filePath());
        undecodableFiles(entry.filePath(), &day.oddNames, &day.bytes);
        for (const QFileInfo &file :
             folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
            if (file.isSymLink() || !file.isFile())
                continue;
            day.bytes += file.size();
            if (HasControlCharacters(file.fileName())) {
                day.oddNames << file.fileName();
                continue;
            }
            day.files << file.fileName();
            day.sizes << file.size();
            day.modified << file.lastModified().toSecsSinceEpoch();
        }
        days << day;
    }
    std::sort(days.begin(), days.end(), [](const DayFolder &a, const DayFolder &b) { return a.date < b.date; });
    return days;
}

bool LogManager::HasControlCharacters(const QString &name)
{
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

int LogManager::HourOf(const QString &name, int *part, QString *kind)
{
    static const QRegularExpression &hourly = *new QRegularExpression(
        QStringLiteral("\\A(.*)_(\\d{2})(?:-([2-9]|[1-9]\\d{1,5}))?\\.log\\z"));
    const QRegularExpressionMatch match = hourly.match(name);
    if (part)
        *part = match.hasMatch() && match.hasCaptured(3) ? match.captured(3).toInt() : 1;
    if (kind)
        *kind = match.captured(1);
    return match.hasMatch() ? match.captured(2).toInt() : -1;
}

QString LogManager::PartName(const QString &kind, int hour, int part)
{
    return kind + QLatin1Char('_') + twoDigits(hour)
           + (part > 1 ? QLatin1Char('-') + QString::number(part) : QString()) + QStringLiteral(".log");
}

LogManager::HistoryLimits LogManager::DefaultHistoryLimits()
{
    HistoryLimits limits;
    limits.maxAgeDays = 92;
    limits.maxBytes = qint64(3) * 1024 * 1024 * 1024;
    return limits;
}

namespace {

// The day a folder's logs belong to: its name's date, unless that is after
// today (a clock set wrong, a folder copied from elsewhere); such a folder
// is as old as its newest file (or, empty, as itself), and never newer
// than today.
QDate judgedDate(const QString &root, const LogManager::DayFolder &day, const QDate &today)
{
    if (day.date <= today)
        return day.date;
    qint64 newest = 0;
    for (const qint64 modified : day.modified)
        newest = qMax(newest, modified);
    const QDateTime when = newest > 0 ? QDateTime::fromSecsSinceEpoch(newest)
                                      : QFileInfo(QDir(root).filePath(day.name)).lastModified();
    const QDate date = when.isValid() ? when.date() : today;
    return qMin(date, today);
}

} // namespace

QStringList LogManager::PruneHistory(const QString &root, const HistoryLimits &limits, const QDateTime &now,
                                     const std::atomic<bool> *stop)
{
    const auto stopped = [stop] { return stop && stop->load(); };
    const QDate today = now.date();
    const QString todaysName = today.toString(QStringLiteral("yyyy_MM_dd"));
    QStringList notes;
    QList<DayFolder> days = DayFolders(root);
    qint64 total = 0;
    for (const DayFolder &day : days)
        total += day.bytes;
    const auto remove = [&](const DayFolder &day, const QString &why) {
        const QString path = QDir(root).filePath(day.name);
        if (QDir(path).removeRecursively())
            notes << QStringLiteral("LogManager: removed the log folder %1 (%2 bytes): %3")
                         .arg(day.name)
                         .arg(day.bytes)
                         .arg(why);
        else
            notes << QStringLiteral("LogManager: the log folder %1 could not be removed (%2)").arg(day.name, why);
        total -= day.bytes;
    };
    const auto tooMuch = [&]() {
        return QStringLiteral("the logs held %1 bytes, more than the %2 kept").arg(total).arg(limits.maxBytes);
    };

    // Every day folder but today's, oldest first by the day its logs
    // belong to.
    QList<QPair<QDate, DayFolder>> older;
    DayFolder todays;
    for (const DayFolder &day : std::as_const(days)) {
        if (day.name == todaysName)
            todays = day;
        else
            older.append({judgedDate(root, day, today), day});
    }
    std::stable_sort(older.begin(), older.end(),
                     [](const QPair<QDate, DayFolder> &a, const QPair<QDate, DayFolder> &b) { return a.first < b.first; });
    while (!older.isEmpty() && !stopped()) {
        const QPair<QDate, DayFolder> &oldest = older.first();
        if (limits.maxAgeDays > 0 && oldest.first.daysTo(today) > limits.maxAgeDays)
            remove(oldest.second, QStringLiteral("older than %1 days").arg(limits.maxAgeDays));
        else if (limits.maxBytes > 0 && total > limits.maxBytes)
            remove(oldest.second, tooMuch());
        else
            break;
        older.removeFirst();
    }

    // Still too much: today's oldest hours go, and the older parts of the
    // hour being written, never the part being written (the newest of
    // each log of the hour).
    if (limits.maxBytes <= 0 || total <= limits.maxBytes || todays.name.isEmpty())
        return notes;
    const int thisHour = now.time().hour();
    QHash<QString, int> writing; // kind: newest part of this hour
    for (const QString &name : std::as_const(todays.files)) {
        int part = 1;
        QString kind;
        if (HourOf(name, &part, &kind) == thisHour)
            writing[kind] = qMax(writing.value(kind), part);
    }
    QList<int> order;
    for (int i = 0; i < todays.files.size(); ++i) {
        int part = 1;
        QString kind;
        if (HourOf(todays.files.at(i), &part, &kind) != thisHour || part < writing.value(kind))
            order.append(i);
    }
    std::stable_sort(order.begin(), order.end(), [&todays](int a, int b) {
        int partA = 1;
        int partB = 1;
        const int hourA = HourOf(todays.files.at(a), &partA);
        const int hourB = HourOf(todays.files.at(b), &partB);
        if (hourA != hourB)
            return hourA < hourB;
        return partA != partB ? partA < partB : todays.modified.at(a) < todays.modified.at(b);
    });
    for (const int i : std::as_const(order)) {
        if (total <= limits.maxBytes || stopped())
            break;
        const QString shown = todays.name + QLatin1Char('/') + todays.files.at(i);
        const QString why = tooMuch();
        if (QFile::remove(QDir(root).filePath(shown))) {
            notes << QStringLiteral("LogManager: removed the log file %1 (%2 bytes): %3")
                         .arg(shown)
                         .arg(todays.sizes.at(i))
                         .arg(why);
            total -= todays.sizes.at(i);
        } else {
            notes << QStringLiteral("LogManager: the log file %1 could not be removed (%2)").arg(shown, why);
        }
    }
    return notes;
}

void LogManager::SetHistoryLimits(const HistoryLimits &limits)
{
    QMutexLocker locker(&m_mutex);
    m_historyLimits = limits;
    m_prunedFor = QDateTime();
    m_writtenSincePruned = 0;
}

bool LogManager::WaitForHistoryPruned(int timeoutMs)
{
    std::thread ended;
    {
        std::unique_lock<std::mutex> lock(m_pruneMutex);
        const auto idle = [this] { return !m_pruning; };
        if (timeoutMs < 0)
            m_pruneDone.wait(lock, idle);
        else if (!m_pruneDone.wait_for(lock, std::chrono::milliseconds(timeoutMs), idle))
            return false;
        ended = std::move(m_pruner);
    }
    // It has left its loop: the join does not wait for any pruning.
    if (ended.joinable())
        ended.join();
    return true;
}

void LogManager::startPruning(const PruneRequest &request)
{
    std::thread ended;
    {
        std::lock_guard<std::mutex> lock(m_pruneMutex);
        m_nextPrune = request;
        if (m_pruning)
            return;
        m_pruning = true;
        ended = std::move(m_pruner);
        m_pruner = std::thread([this] { runPruning(); });
    }
    if (ended.joinable())
        ended.join();
}

void LogManager::runPruning()
{
    for (;;) {
        PruneRequest request;
        {
            std::lock_guard<std::mutex> lock(m_pruneMutex);
            if (!m_nextPrune || m_closing.load()) {
                m_nextPrune.reset();
                m_pruning = false;
                m_pruneDone.notify_all();
                return;
            }
            request = *m_nextPrune;
            m_nextPrune.reset();
        }
        prune(request.root, request.limits, request.started);
    }
}

void LogManager::prune(const QString &root, const HistoryLimits &limits, const QDateTime &started)
{
    // Runs on the pruner's thread, with no lock held: the notes are lines
    // like any other, stamped with the moment the pruning began (the day it
    // pruned for).
    if (m_closing.load())
        return;
    for (const QString &note : PruneHistory(root, limits, started, &m_closing))
        write(note, started, true, false);
}

bool LogManager::Close(int timeoutMs)
{
    m_closing.store(true);
    {
        QMutexLocker locker(&m_mutex);
        m_closed = true;
    }
    return WaitForHistoryPruned(timeoutMs);
}

bool LogManager::IsClosed() const
{
    QMutexLocker locker(&m_mutex);
    return m_closed;
}

QString LogManager::GetBaseDirectory() const
{
    QMutexLocker locker(&m_mutex);
    return m_baseDirectory;
}

void LogManager::SetBaseDirectory(const QString &baseDirectory)
{
    QMutexLocker locker(&m_mutex);
    m_baseDirectory = baseDirectory;
    // The part being written is looked for again in the new folder.
    m_partHour = QDateTime();
}

void LogManager::SetStandardErrorEnabled(bool enabled)
{
    QMutexLocker locker(&m_mutex);
    m_standardError = enabled;
}

void LogManager::SetLineHook(LineHook hook)
{
    QMutexLocker locker(&m_mutex);
    m_lineHook = std::move(hook);
}

QString LogManager::folderFor(const QDateTime &dateTime) const
{
    const QDate date = dateTime.date();
    char year[16];
    std::snprintf(year, sizeof year, "%04d", date.year());
    return m_baseDirectory + QLatin1Char('/') + QString::fromLatin1(year) + m_separator
        + twoDigits(date.month()) + m_separator + twoDigits(date.day());
}

QString LogManager::GetCurrentFolder(const QDateTime &dateTime) const
{
    QMutexLocker locker(&m_mutex);
    return folderFor(dateTime);
}

QString LogManager::GetCurrentFile(const QDateTime &dateTime) const
{
    QMutexLocker locker(&m_mutex);
    const QDateTime hour(dateTime.date(), QTime(dateTime.time().hour(), 0));
    return folderFor(dateTime) + QLatin1Char('/')
           + PartName(QStringLiteral("main"), dateTime.time().hour(), hour == m_partHour ? m_part : 1);
}

int LogManager::newestPart(const QString &folder, int hour)
{
    int newest = 1;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("main_%1*.log").arg(twoDigits(hour))}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        int part = 1;
        QString kind;
        if (HourOf(name, &part, &kind) == hour && kind == QLatin1String("main"))
            newest = qMax(newest, qMin(part, s_lastPart));
    }
    return newest;
}

QString LogManager::FormatLine(const QString &message, const QDateTime &now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%02d/%02d/%02d %02d:%02d:%02d.%03d] ", date.day(), date.month(),
                  date.year() % 100, time.hour(), time.minute(), time.second(), time.msec());
    return QString::fromLatin1(stamp) + message;
}

void LogManager::Log(const QString &message)
{
    Log(message, QDateTime::currentDateTime());
}

void LogManager::Log(const QString &message, const QDateTime &now)
{
    write(message, now, true);
}

void LogManager::LogToFileOnly(const QString &message)
{
    write(message, QDateTime::currentDateTime(), false);
}

void LogManager::write(const QString &message, const QDateTime &now, bool echo, bool countsForPruning)
{
    QMutexLocker locker(&m_mutex);

    if (m_closed) {
        // The process is ending: the standard error stream (the desktop's
        // journal) is the last place a line can go, also a debug line.
        if (m_standardError) {
            std::fprintf(stderr, "%s\n", FormatLine(message, now).toUtf8().constData());
            std::fflush(stderr);
        }
        return;
    }

    const QString folder = folderFor(now);
    const bool haveFolder = !m_baseDirectory.isEmpty() && FileSystemHelper::CreateDirectory(folder);
    const QString line = FormatLine(message, now);

    if (echo && m_standardError) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }

    if (haveFolder) {
        // A log bounded in size is cut within its hour once a part holds a
        // sixteenth of the bound: the older parts can then go like older
        // hours, and the bound holds however much one hour writes.
        const int hourNumber = now.time().hour();
        const QDateTime hourStart(now.date(), QTime(hourNumber, 0));
        if (m_partHour != hourStart) {
            m_partHour = hourStart;
            m_part = newestPart(folder, hourNumber);
            m_partsSpent = false;
        }
        const qint64 partBytes = m_historyLimits.maxBytes > 0 ? m_historyLimits.maxBytes / 16 : 0;
        const auto full = [&] {
            return partBytes > 0
                && QFileInfo(folder + QLatin1Char('/') + PartName(QStringLiteral("main"), hourNumber, m_part)).size()
                       >= partBytes;
        };
        if (m_part < s_lastPart && full())
            ++m_part;
        // The last part name is taken and full (a part planted with that
        // number, say): the hour's log grows no further, whatever that
        // costs; its lines go to the standard error stream until the next
        // hour, which begins with part 1 again.
        if (m_part >= s_lastPart && full()) {
            if (!m_partsSpent) {
                m_partsSpent = true;
                std::fprintf(stderr, "%s\n",
                             FormatLine(QStringLiteral("LogManager: the log of hour %1 has no part left within its "
                                                       "bound; its lines go to the standard error stream only until "
                                                       "the next hour")
                                            .arg(twoDigits(hourNumber)),
                                        now)
                                 .toUtf8()
                                 .constData());
            }
            if (m_standardError && !echo)
                std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        } else {
            // Something else at a part's name (a FIFO, a link, another
            // user's file) is passed over for the next part, a few times at
            // most.
            const QByteArray bytes = line.toUtf8() + '\n';
            for (int tries = 0; tries < 4; ++tries) {
                if (appendToPart(folder + QLatin1Char('/') + PartName(QStringLiteral("main"), hourNumber, m_part),
                                 bytes)
                    || m_part >= s_lastPart)
                    break;
                ++m_part;
            }
        }
    }

    if (m_lineHook)
        m_lineHook(line);

    // The first line of a run and of each new hour prunes the history, and
    // so does every sixteenth of the size limit written since the last
    // pruning (a runaway log within one hour).
    const bool limited = m_historyLimits.maxAgeDays > 0 || m_historyLimits.maxBytes > 0;
    const QDateTime hour(now.date(), QTime(now.time().hour(), 0));
    if (countsForPruning)
        m_writtenSincePruned += line.size() + 1;
    const bool grown = m_historyLimits.maxBytes > 0 && m_writtenSincePruned > m_historyLimits.maxBytes / 16;
    if (haveFolder && limited && (m_prunedFor != hour || grown)) {
        m_prunedFor = hour;
        m_writtenSincePruned = 0;
        const QString root = m_baseDirectory;
        const HistoryLimits limits = m_historyLimits;
        startPruning({root, limits, now});
    }
}

LogManager &debugLogManager()
{
    static LogManager *const instance = new LogManager();
    return *instance;
}
