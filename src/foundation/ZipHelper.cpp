#include "ZipHelper.h"

#include "ChildProgram.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>

namespace {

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

ToolRun runTool(const QString &program, const QStringList &arguments, const QString &workingDir = QString())
{
    // Nothing ever answers a question from the tool: its input stays closed.
    ChildProgram::Options options;
    options.workingDirectory = workingDir;
    options.startTimeoutMs = s_startMs.load();
    options.finishTimeoutMs = s_finishMs.load();
    const ChildProgram::Result result = ChildProgram::Run(program, arguments, options);

    ToolRun run;
    run.ok = result.Succeeded();
    run.out = QString::fromLocal8Bit(result.standardOutput);
    run.err = QString::fromLocal8Bit(result.standardError);
    if (!result.started)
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

} // namespace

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

    QStringList arguments{QStringLiteral("-r"), zipFile};
    for (const QString &folder : folders)
        arguments << QStringLiteral("./%1/").arg(folder);

    qDebug() << "ZipHelper::ZipFolders" << arguments;
    const ToolRun run = runTool(QStringLiteral("zip"), arguments, workingDir);
    logOutput(run);
    return run.ok;
}

bool ZipHelper::IsSafeEntryName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return false;
    // A drive letter ("C:...") would be an absolute path on some systems.
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = name.split(separators);
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

QStringList ZipHelper::ListEntries(const QString &zipFile, bool *ok)
{
    const ToolRun run = runTool(QStringLiteral("unzip"),
                                {QStringLiteral("-Z1"), QFileInfo(zipFile).absoluteFilePath()});
    if (ok)
        *ok = run.ok;
    if (!run.ok)
        return QStringList();
    QStringList names = run.out.split(QLatin1Char('\n'));
    while (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

bool ZipHelper::Unzip(const QString &zipFile, const QString &folder, bool overwrite)
{
    // Absolute paths: a name beginning with "-" can never be taken for an option.
    const QString archive = QFileInfo(zipFile).absoluteFilePath();
    const QString target = QFileInfo(folder).absoluteFilePath();

    bool listed = false;
    const QStringList entries = ListEntries(archive, &listed);
    if (!listed) {
        qDebug() << "ZipHelper::Unzip cannot list" << archive;
        return false;
    }
    for (const QString &entry : entries) {
        if (!IsSafeEntryName(entry)) {
            qDebug() << "ZipHelper::Unzip refused entry outside the target folder:" << entry;
            return false;
        }
    }

    // Symbolic links could point anywhere; the long listing marks them with
    // an "l" in the first column, one line per entry after two header lines.
    const ToolRun details = runTool(QStringLiteral("unzip"), {QStringLiteral("-Z"), archive});
    QStringList lines = details.out.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!details.ok || lines.size() != entries.size() + 3) {
        qDebug() << "ZipHelper::Unzip cannot read the entry types of" << archive;
        return false;
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (lines.at(i + 2).startsWith(QLatin1Char('l'))) {
            qDebug() << "ZipHelper::Unzip refused symbolic link:" << entries.at(i);
            return false;
        }
    }

    QStringList arguments{overwrite ? QStringLiteral("-o") : QStringLiteral("-n"), archive,
                          QStringLiteral("-d"), target};
    const ToolRun run = runTool(QStringLiteral("unzip"), arguments);
    logOutput(run);
    return run.ok;
}
