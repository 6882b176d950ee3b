/*
 * Runs the Info-ZIP programs "zip" and "unzip" as child processes through runTool, which gives
 * ChildProgram the shared start and finish timeouts and turns its result into a success flag with
 * decoded output and error text. ZipFolders passes folder names as arguments, while ZipFiles feeds
 * file names on the tool's standard input. Before writing anything, Unzip checks an archive in
 * stages: the name listing for the entry count and unsafe names, then the long listing for links
 * and the declared total size. It then unpacks while a callback inspects the target folder, and on
 * a refusal removeAdded deletes whatever is not in the snapshot taken before the run.
 */
#include "ZipHelper.h"

#include "ChildProgram.h"
#include "FileSystemHelper.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

namespace {

// ResetTimeouts restores these. The atomics keep a concurrent SetTimeouts from tearing either
// value, but the two are stored apart, so a run may read one old value and one new one.
constexpr int kDefaultStartMs = 1000;
constexpr int kDefaultFinishMs = 30000;
std::atomic<int> s_startMs{kDefaultStartMs};
std::atomic<int> s_finishMs{kDefaultFinishMs};

struct ToolRun
{
    bool ok = false; // started and ended in time with exit code 0
    QString out;
    QString err;
};

ToolRun runTool(const QString &program, const QStringList &arguments, const QString &workingDir = QString(),
                std::function<bool()> keepRunning = nullptr, const QByteArray &input = QByteArray(),
                int finishMs = 0)
{
    // Nothing ever answers a question from the tool: its input stays closed
    // (or holds the names it is to read, then closes).
    ChildProgram::Options options;
    options.workingDirectory = workingDir;
    options.keepRunning = std::move(keepRunning);
    options.standardInput = input;
    options.startTimeoutMs = s_startMs.load();
    // finishMs can only lengthen the wait: with the default 30000, finishMs 0 gives 30000 and
    // finishMs 120000 gives 120000.
    options.finishTimeoutMs = qMax(s_finishMs.load(), finishMs);
    const ChildProgram::Result result = ChildProgram::Run(program, arguments, options);

    ToolRun run;
    run.ok = result.Succeeded();
    run.out = QString::fromLocal8Bit(result.standardOutput);
    run.err = QString::fromLocal8Bit(result.standardError);
    // At most one note is appended, checked in this order: a stop, a failed start, then a non-zero
    // exit after a normal end; any other failure adds no note here.
    if (result.stopped)
        run.err += QStringLiteral("%1 was stopped").arg(program);
    else if (!result.started)
        run.err += QStringLiteral("%1 could not be started: %2").arg(program, result.startError);
    else if (result.finished && !result.crashed && result.exitCode != 0)
        run.err += QStringLiteral("%1 ended with exit code %2").arg(program).arg(result.exitCode);
    return run;
}

void logOutput(const ToolRun &run)
{
    qDebug() << run.out;
    if (!run.err.isEmpty())
        qDebug() << run.err;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ZipHelper", text);
}

// Logs the refusal, fills *reason when a pointer is given and returns false, so callers can write
// "return refuse(...)".
bool refuse(QString *reason, const QString &text)
{
    qDebug() << "ZipHelper::Unzip refused:" << text;
    if (reason)
        *reason = text;
    return false;
}

// Removes what an unpacking added to the folder: the entries that were not
// there before, or the folder itself when it is new.
void removeAdded(const QString &target, bool existed, const QStringList &before)
{
    // A folder that did not exist before the run holds only what the run wrote, so it is removed
    // as a whole.
    if (!existed) {
        QDir(target).removeRecursively();
        return;
    }
    const QStringList now = QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                   | QDir::System);
    // Names are matched exactly against the snapshot, so an entry that existed before stays even
    // if an overwriting run replaced its content.
    for (const QString &name : now) {
        if (before.contains(name))
            continue;
        const QString path = QDir(target).filePath(name);
        const QFileInfo info(path);
        // A link to a folder is removed as a link and never walked, so what it points to is left
        // alone.
        if (info.isDir() && !info.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
}

} // namespace

ZipHelper::Limits ZipHelper::DefaultLimits()
{
    Limits limits;
    // The qint64 cast keeps the product out of int arithmetic: 4 * 1024^3 = 4294967296, which
    // overflows a 32-bit int.
    limits.maxBytes = qint64(4) * 1024 * 1024 * 1024;
    limits.maxEntries = 100000;
    return limits;
}

void ZipHelper::SetTimeouts(int startMs, int finishMs)
{
    s_startMs = startMs;
    s_finishMs = finishMs;
}

void ZipHelper::ResetTimeouts()
{
    SetTimeouts(kDefaultStartMs, kDefaultFinishMs);
}

bool ZipHelper::ZipFolders(const QString &zipFile, const QString &workingDir, const QStringList &folders)
{
    if (folders.isEmpty())
        return false;

    // zipFile is passed as given, so a relative archive path resolves against workingDir. Each
    // folder becomes "./name/": for example, "photos" gives "./photos/".
    QStringList arguments{QStringLiteral("-r"), QStringLiteral("-y"), zipFile};
    for (const QString &folder : folders)
        arguments << QStringLiteral("./%1/").arg(folder);

    qDebug() << "ZipHelper::ZipFolders" << arguments;
    const ToolRun run = runTool(QStringLiteral("zip"), arguments, workingDir);
    logOutput(run);
    return run.ok;
}

bool ZipHelper::ZipFiles(const QString &zipFile, const QString &workingDir, const QStringList &files, int finishMs,
                         QString *reason)
{
    if (files.isEmpty()) {
        if (reason)
            *reason = tr("Nothing to pack");
        return false;
    }
    // Names go to zip on standard input, one per line in encoded form, so the argument list stays
    // short however many files there are.
    QByteArray names;
    for (const QString &file : files) {
        // One name a line: a line break would make two names of one.
        if (file.contains(QLatin1Char('\n')) || file.contains(QLatin1Char('\r'))) {
            if (reason)
                *reason = tr("A file name holds a line break");
            return false;
        }
        names += QFile::encodeName(file) + '\n';
    }
    // Each line a name as it stands: no wildcards ("*", "[...]").
    const QStringList arguments{QStringLiteral("-q"), QStringLiteral("-y"), QStringLiteral("-nw"),
                                QStringLiteral("-@"), QFileInfo(zipFile).absoluteFilePath()};
    qDebug() << "ZipHelper::ZipFiles" << arguments << files.size() << "files in" << workingDir;
    const ToolRun run = runTool(QStringLiteral("zip"), arguments, workingDir, nullptr, names, finishMs);
    logOutput(run);
    if (!run.ok && reason)
        *reason = run.err.trimmed().isEmpty() ? tr("The zip program failed") : run.err.trimmed();
    return run.ok;
}

// Examples: "a/b.txt", "a..b" and "a//b" pass, since only a whole ".." part counts. "/x" and "\x"
// fail at once, and so does "a:b", because any ":" as the second character is taken for a drive.
// "a\..\b" splits on both separators into "a", "..", "b" and fails.
bool ZipHelper::IsSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // A drive letter ("C:...") would be an absolute path on some systems.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &separators = *new QRegularExpression(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

// -Z1 lists one name per line. The absolute path keeps a name beginning with "-" from being read
// as an option.
QStringList ZipHelper::ListEntries(const QString &zipFile, bool *ok)
{
    const ToolRun run = runTool(QStringLiteral("unzip"),
                                {QStringLiteral("-Z1"), QFileInfo(zipFile).absoluteFilePath()});
    if (ok)
        *ok = run.ok;
    if (!run.ok)
        return QStringList();
    // The trailing line break leaves an empty last string, which is dropped here. An archive with
    // no entries gives an empty list with *ok true.
    QStringList names = run.out.split(QLatin1Char('\n'));
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

bool ZipHelper::Unzip(const QString &zipFile, const QString &folder, bool overwrite)
{
    return Unzip(zipFile, folder, overwrite, DefaultLimits(), nullptr);
}

bool ZipHelper::Unzip(const QString &zipFile, const QString &folder, bool overwrite, const Limits &limits,
                      QString *reason, const std::atomic<bool> *cancel, QString *toolMessages)
{
    const auto cancelled = [cancel]() { return cancel && cancel->load(); };
    // Absolute paths: a name beginning with "-" can never be taken for an option.
    const QString archive = QFileInfo(zipFile).absoluteFilePath();
    const QString target = QFileInfo(folder).absoluteFilePath();

    // This is checked before any tool runs, so a call cancelled in advance writes nothing.
    if (cancelled())
        return refuse(reason, QStringLiteral("the unpacking was stopped"));
    bool listed = false;
    const QStringList entries = ListEntries(archive, &listed);
    if (!listed)
        return refuse(reason, tr("The file is not a readable ZIP archive"));
    // The count comes from the name listing, before anything is written: under the default limit,
    // 100001 entries are refused.
    if (entries.size() > limits.maxEntries)
        return refuse(reason, tr("The archive holds %1 entries, more than the %2 allowed")
                                  .arg(entries.size())
                                  .arg(limits.maxEntries));
    for (const QString &entry : entries) {
        if (!IsSafeEntryName(entry))
            return refuse(reason, tr("The archive holds an entry outside its folder: %1").arg(entry));
    }

    // The long listing: two header lines, one line per entry (a link shows
    // an "l" in the first column when the archive was made on a Unix
    // system), and a last line with the totals.
    const ToolRun details = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z"), archive});
    QStringList lines = details.out.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // For example, 5 entries must give 8 lines. Any other count refuses the archive, which also
    // keeps lines.at(i + 2) in range below.
    if (!details.ok || lines.size() != entries.size() + 3)
        return refuse(reason, tr("The entries of the archive cannot be read"));
    for (int i = 0; i < entries.size(); ++i) {
        // Line i + 2 is taken to describe entry i, so both listings must keep the same archive
        // order.
        if (lines.at(i + 2).startsWith(QLatin1Char('l')))
            return refuse(reason, tr("The archive holds a symbolic link: %1").arg(entries.at(i)));
    }
    // Never destroyed: a worker may use it while the process exits.
    static const QRegularExpression &totals = *new QRegularExpression(QStringLiteral("(\\d+) bytes? uncompressed"));
    // "bytes?" also accepts a singular "1 byte uncompressed". Without a match, counted stays false
    // and the call is refused, so the -1 is never compared.
    const QRegularExpressionMatch total = totals.match(lines.last());
    bool counted = false;
    const qint64 declared = total.hasMatch() ? total.captured(1).toLongLong(&counted) : -1;
    if (!counted)
        return refuse(reason, tr("The size of the archive's content cannot be read"));
    // Under the default limit, a declared 5368709120 bytes (5 GiB) is above 4294967296 and is
    // refused.
    if (declared > limits.maxBytes)
        return refuse(reason, tr("The archive unpacks to %1 bytes, more than the %2 allowed")
                                  .arg(declared)
                                  .arg(limits.maxBytes));

    // The snapshot is taken before unzip runs, so removeAdded can tell new entries from old ones.
    const bool existed = QFileInfo(target).isDir();
    const QStringList before = existed ? QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                                | QDir::Hidden | QDir::System)
                                       : QStringList();
    FileSystemHelper::TreeLimits treeLimits;
    treeLimits.maxBytes = limits.maxBytes;
    treeLimits.maxEntries = limits.maxEntries;
    // The declared sizes may lie: the folder is watched while unzip writes.
    QString watchProblem;
    // This is handed to runTool as keepRunning, and returning false ends the run. A cancel returns
    // false without filling watchProblem, so the two cases are told apart afterwards.
    const auto withinBounds = [&target, &treeLimits, &watchProblem, &cancelled]() {
        if (cancelled())
            return false;
        if (!QFileInfo(target).isDir())
            return true; // unzip has not made it yet
        const FileSystemHelper::TreeReport report = FileSystemHelper::InspectTree(target, treeLimits);
        if (!report.ok)
            watchProblem = report.problem;
        return report.ok;
    };
    // "-o" replaces existing files and "-n" keeps them, and "-d" names the target. Archive and
    // target are absolute, so no working folder is needed.
    QStringList arguments{overwrite ? QStringLiteral("-o") : QStringLiteral("-n"), archive,
                          QStringLiteral("-d"), target};
    const ToolRun run = runTool(QStringLiteral("unzip"), arguments, QString(), withinBounds);
    logOutput(run);
    // Cancellation is checked first and removes nothing: what unzip wrote stays for the caller.
    if (cancelled())
        return refuse(reason, QStringLiteral("the unpacking was stopped"));
    if (!watchProblem.isEmpty()) {
        removeAdded(target, existed, before);
        return refuse(reason, tr("The archive was refused while unpacking: %1").arg(watchProblem));
    }
    // A plain tool failure removes nothing. The outer trim drops the joining line break when one
    // stream is empty.
    if (!run.ok) {
        if (reason)
            *reason = tr("The archive could not be unpacked");
        if (toolMessages)
            *toolMessages = (run.out.trimmed() + QLatin1Char('\n') + run.err.trimmed()).trimmed();
        return false;
    }
    // A last walk over the finished folder catches what appeared between two watch calls.
    const FileSystemHelper::TreeReport unpacked = FileSystemHelper::InspectTree(target, treeLimits);
    if (!unpacked.ok) {
        removeAdded(target, existed, before);
        return refuse(reason, tr("The archive was refused: %1").arg(unpacked.problem));
    }
    return true;
}
