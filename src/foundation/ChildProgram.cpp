#include "ChildProgram.h"

#include "Repository.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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

// A pipe whose read end the station keeps (non-blocking) and whose write
// end the child gets as one of its outputs.
struct OutputPipe
{
    int read = -1;
    int write = -1;
    ~OutputPipe()
    {
        closeWrite();
        if (read >= 0)
            ::close(read);
    }
    bool open()
    {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        ::fcntl(read, F_SETFL, ::fcntl(read, F_GETFL) | O_NONBLOCK);
        return true;
    }
    void closeWrite()
    {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

// Reads what the pipe holds now into `kept`, up to `limit` bytes in all;
// false once more than that came. The end of the output closes the pipe.
bool drain(OutputPipe &pipe, QByteArray &kept, qint64 limit)
{
    char buffer[4096];
    while (pipe.read >= 0) {
        const ssize_t got = ::read(pipe.read, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return true; // nothing more for now
        if (got == 0) {
            ::close(pipe.read);
            pipe.read = -1;
            return true;
        }
        if (kept.size() + got > limit) {
            kept.append(buffer, qsizetype(limit - kept.size()));
            return false;
        }
        kept.append(buffer, qsizetype(got));
    }
    return true;
}

// Waits for a started child whose outputs come through the pipes, reading
// them as they come and never more than the limit.
ChildProgram::Result runBounded(QProcess &process, const ChildProgram::Options &options, OutputPipe &output,
                                OutputPipe &errors, const QElapsedTimer &running, ChildProgram::Result result)
{
    const qint64 limit = options.outputLimit;
    const int watchMs = qMax(1, options.watchIntervalMs);
    qint64 watched = 0;
    bool ended = false;
    for (;;) {
        if (!drain(output, result.standardOutput, limit) || !drain(errors, result.standardError, limit)) {
            result.outputCut = true;
            break;
        }
        if (process.state() == QProcess::NotRunning || process.waitForFinished(0)) {
            ended = true;
            break;
        }
        const qint64 left = options.finishTimeoutMs - running.elapsed();
        if (left <= 0)
            break;
        if (options.keepRunning && running.elapsed() - watched >= watchMs) {
            watched = running.elapsed();
            if (!options.keepRunning()) {
                result.stopped = true;
                break;
            }
        }
        // Until output comes or a moment passed: the outputs close when
        // the child ends, unless a program it started holds them.
        pollfd fds[2];
        nfds_t count = 0;
        for (const OutputPipe *pipe : {&output, &errors}) {
            if (pipe->read >= 0)
                fds[count++] = pollfd{pipe->read, POLLIN, 0};
        }
        const int waitMs = int(qMin<qint64>(left, qMin(watchMs, 20)));
        if (count == 0)
            process.waitForFinished(waitMs);
        else
            ::poll(fds, count, waitMs);
    }
    if (ended) {
        if (!drain(output, result.standardOutput, limit) || !drain(errors, result.standardError, limit))
            result.outputCut = true;
        result.finished = true;
        result.crashed = process.exitStatus() != QProcess::NormalExit;
        result.exitCode = process.exitCode();
        return result;
    }
    // The child and whatever it started, in its process group.
    const qint64 pid = process.processId();
    if (pid > 0 && process.state() != QProcess::NotRunning)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(options.startTimeoutMs);
    return result;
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
    // Bounded: the outputs go into pipes of the station's own, read here as
    // they come, so no more than the limit is ever held.
    const bool bounded = options.outputLimit > 0;
    OutputPipe output;
    OutputPipe errors;
    if (bounded) {
        if (!output.open() || !errors.open()) {
            result.startError = qt_error_string(errno);
            return result;
        }
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setChildProcessModifier([out = output.write, err = errors.write]() {
            detachChild();
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
        });
    } else {
        process.setChildProcessModifier(detachChild);
    }
    process.setProgram(program);
    process.setArguments(arguments);
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    const bool feedInput = !options.standardInput.isNull();
    if (!feedInput)
        process.setStandardInputFile(QProcess::nullDevice());

    process.start();
    const bool startedInTime = process.waitForStarted(options.startTimeoutMs);
    // The child holds its own ends now; the pipes end when it does.
    output.closeWrite();
    errors.closeWrite();
    if (!startedInTime) {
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
    if (bounded)
        return runBounded(process, options, output, errors, running, result);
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
