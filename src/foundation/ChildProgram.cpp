#include "ChildProgram.h"

#include "Repository.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Process ids (and so process groups) of the children running now.
QMutex s_runningMutex;
QSet<qint64> s_running;
std::atomic<bool> s_ending{false};

// In the child, between fork and exec: a process group of its own, and the
// end of the child when the thread that started it dies.
void detachChild()
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

void ChildProgram::EndRunning()
{
    s_ending = true;
    QMutexLocker locker(&s_runningMutex);
    for (const qint64 pid : std::as_const(s_running))
        ::kill(-pid_t(pid), SIGKILL);
}

int ChildProgram::RunningCount()
{
    QMutexLocker locker(&s_runningMutex);
    return int(s_running.size());
}

ChildProgram::Result ChildProgram::Run(const QString &program, const QStringList &arguments, const Options &options)
{
    Result result;
    if (s_ending) {
        result.startError = QStringLiteral("the station is stopping");
        return result;
    }
    QProcess process;
    process.setChildProcessModifier(detachChild);
    process.setProgram(program);
    process.setArguments(arguments);
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    const bool feedInput = !options.standardInput.isNull();
    if (!feedInput)
        process.setStandardInputFile(QProcess::nullDevice());

    process.start();
    if (!process.waitForStarted(options.startTimeoutMs)) {
        result.startError = process.errorString();
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(options.startTimeoutMs);
        }
        return result;
    }
    result.started = true;
    const qint64 pid = process.processId();
    {
        QMutexLocker locker(&s_runningMutex);
        s_running.insert(pid);
    }
    struct Unregister
    {
        qint64 pid;
        ~Unregister()
        {
            QMutexLocker locker(&s_runningMutex);
            s_running.remove(pid);
        }
    } unregister{pid};
    if (feedInput) {
        process.write(options.standardInput);
        process.closeWriteChannel();
    }
    QElapsedTimer running;
    running.start();
    bool ended = false;
    while (!ended) {
        const qint64 left = options.finishTimeoutMs - running.elapsed();
        if (left <= 0)
            break;
        const int step = options.keepRunning ? int(qMin<qint64>(left, qMax(1, options.watchIntervalMs))) : int(left);
        ended = process.waitForFinished(step) || process.state() == QProcess::NotRunning;
        if (!ended && options.keepRunning && !options.keepRunning()) {
            result.stopped = true;
            break;
        }
    }
    if (!ended) {
        process.kill();
        process.waitForFinished(options.startTimeoutMs);
        result.standardOutput = process.readAllStandardOutput();
        result.standardError = process.readAllStandardError();
        return result;
    }
    result.finished = true;
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}

QString ChildProgram::BundledToolPath(const QString &tool)
{
    const QString appDirectory = Repository::GetAppDirectory();
    if (appDirectory.isEmpty())
        return QString();
    return appDirectory + QStringLiteral("/imagemagick/bin/") + tool;
}

QString ChildProgram::ImageMagickToolPath(const QString &tool)
{
    const QString bundled = BundledToolPath(tool);
    if (!bundled.isEmpty() && QFileInfo::exists(bundled))
        return bundled;
    for (const QString &name : {tool + QStringLiteral("-im6.q16"), tool + QStringLiteral("-im6"), tool}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
