#include "LogArchive.h"
#include "DurableFile.h"

#include "LogManager.h"
#include "TempFolder.h"
#include "ZipHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("LogArchive", text);
}

LogArchive::Result failed(const QString &reason)
{
    LogArchive::Result result;
    result.reason = reason;
    return result;
}

// zip reads and packs a few MiB a second even on a slow machine: the time
// it may take grows with what it packs.
int zipTimeFor(qint64 bytes)
{
    const qint64 ms = 30000 + bytes / (4 * 1024);
    return int(qMin<qint64>(ms, 3 * 60 * 60 * 1000));
}

// The files of a day, the newest hour first and within an hour the newest
// part first (LogManager::HourOf); a file without an hour goes with the
// day's start.
QList<int> newestFirst(const LogManager::DayFolder &day)
{
    struct Entry
    {
        int hour;
        int part;
        int index;
    };
    QList<Entry> order;
    for (int i = 0; i < day.files.size(); ++i) {
        int part = 1;
        const int hour = LogManager::HourOf(day.files.at(i), &part);
        order.append({hour, part, i});
    }
    std::stable_sort(order.begin(), order.end(), [](const Entry &a, const Entry &b) {
        if (a.hour != b.hour)
            return a.hour > b.hour;
        return a.part != b.part ? a.part > b.part : a.index > b.index;
    });
    QList<int> indexes;
    for (const Entry &entry : std::as_const(order))
        indexes.append(entry.index);
    return indexes;
}

} // namespace

LogArchive::Limits LogArchive::DefaultLimits()
{
    Limits limits;
    limits.maxBytes = LogManager::DefaultHistoryLimits().maxBytes;
    limits.maxFiles = 100000;
    return limits;
}

LogArchive::Result LogArchive::Export(const QString &logRoot, const QString &zipFile, const Limits &limits)
{
    qDebug() << "LogArchive::Export" << logRoot << zipFile;
    const QFileInfo root(QDir::cleanPath(logRoot));
    if (!root.isDir() || root.isSymLink())
        return failed(tr("There are no log files yet"));
    const QFileInfo target(zipFile);
    if (target.fileName().isEmpty() || !target.dir().exists())
        return failed(tr("The archive's folder does not exist"));
    if (target.isDir())
        return failed(tr("A folder of that name exists"));

    // The newest days first, as long as they fit, and within a day the
    // newest hours first (a day too large for the bounds on its own, a
    // runaway log, still gives its latest hours). The first file that does
    // not fit ends the export: what goes is everything from one moment up
    // to now, without a gap that would hide what happened in between.
    const QList<LogManager::DayFolder> days = LogManager::DayFolders(root.absoluteFilePath());
    Result result;
    QStringList files;
    bool full = false;
    // zip reads the names it packs one a line: a name with a line feed
    // would name another file, in the root's folder or anywhere. Such names
    // are no logs of the station's and stay out, said in the outcome.
    for (const LogManager::DayFolder &day : days) {
        result.oddNamesLeftOut += day.oddNames.size();
        for (const QString &name : day.oddNames)
            qWarning() << "LogArchive::Export left out a file with control characters or bytes that are not UTF-8 "
                          "in its name in"
                       << day.name
                       << name.toUtf8().toPercentEncoding();
    }
    for (auto day = days.crbegin(); day != days.crend(); ++day) {
        if (full) {
            ++result.daysLeftOut;
            continue;
        }
        int taken = 0;
        for (const int i : newestFirst(*day)) {
            const qint64 size = day->sizes.at(i);
            if ((limits.maxBytes > 0 && result.bytes + size > limits.maxBytes)
                || (limits.maxFiles > 0 && result.files + 1 > limits.maxFiles)) {
                full = true;
                break;
            }
            files << root.fileName() + QLatin1Char('/') + day->name + QLatin1Char('/') + day->files.at(i);
            result.bytes += size;
            ++result.files;
            ++taken;
        }
        if (taken > 0)
            ++result.days;
        else if (full)
            ++result.daysLeftOut;
    }
    const bool anyLogs = std::any_of(days.cbegin(), days.cend(),
                                     [](const LogManager::DayFolder &day) { return !day.files.isEmpty(); });
    if (files.isEmpty())
        return failed(!anyLogs ? tr("There are no log files yet")
                                     : tr("No log file fits in an archive of %1 MiB").arg(limits.maxBytes >> 20));

    // Made in the run's private folder, never readable by others, and only
    // the finished archive goes into the chosen folder: an export stopped
    // at any moment leaves nothing there (what it made in the private
    // folder goes at the next start).
    const QString privateFolder = TempFolder::Path();
    if (privateFolder.isEmpty())
        return failed(tr("No private folder could be made for the export"));
    QTemporaryDir work(QDir(privateFolder).filePath(QStringLiteral("export-XXXXXX")));
    if (!work.isValid())
        return failed(tr("No private folder could be made for the export"));
    const QString partial = QDir(work.path()).filePath(QStringLiteral("logs.zip"));
    QString why;
    if (!ZipHelper::ZipFiles(partial, root.absolutePath(), files, zipTimeFor(result.bytes), &why)
        || !QFileInfo(partial).isFile())
        return failed(tr("The zip program failed: %1").arg(why));
    if (!QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed(tr("The archive's permissions could not be set"));
    if (!DurableFile::MoveInto(partial, target.absoluteFilePath(), &why)) {
        qDebug() << "LogArchive::Export the archive could not be put in place:" << why;
        return failed(tr("The archive could not be put in place"));
    }

    result.ok = true;
    result.whole = !full;
    if (!result.whole) {
        result.reason = tr("The most recent %1 days were exported; older logs did not fit (at most %2 MiB, "
                           "%3 files)")
                            .arg(result.days)
                            .arg(limits.maxBytes >> 20)
                            .arg(limits.maxFiles);
    }
    if (result.oddNamesLeftOut > 0) {
        const QString note = tr("%1 files whose names hold control characters or are not valid UTF-8 were left "
                                "out: no log is named so")
                                 .arg(result.oddNamesLeftOut);
        result.reason = result.reason.isEmpty() ? note : result.reason + QLatin1Char('\n') + note;
    }
    qDebug() << "LogArchive::Export" << result.files << "files of" << result.days << "days," << result.bytes
             << "bytes;" << result.daysLeftOut << "days left out";
    return result;
}
