/*
 * Runs outside tools under shared time limits and joins their output, plus /etc/os-release off
 * macOS, into one report for the log. The limits are process-wide atomics that RunTool reads at
 * every call, so SetTimeouts affects only calls that start after it.
 */
#include "CommandLineTools.h"

#include "ChildProgram.h"

#include <QFile>

#include <atomic>

namespace {
constexpr int kDefaultStartMs = 1000;
constexpr int kDefaultFinishMs = 2000;
// Atomic so a test may change the limits while another thread runs a tool; each call reads both
// values once before it starts the child.
std::atomic<int> s_startMs{kDefaultStartMs};
std::atomic<int> s_finishMs{kDefaultFinishMs};
} // namespace

void CommandLineTools::SetTimeouts(int startMs, int finishMs)
{
    s_startMs = startMs;
    s_finishMs = finishMs;
}

void CommandLineTools::ResetTimeouts()
{
    SetTimeouts(kDefaultStartMs, kDefaultFinishMs);
}

QString CommandLineTools::RunTool(const QString &program, const QStringList &arguments)
{
    ChildProgram::Options options;
    options.startTimeoutMs = s_startMs.load();
    options.finishTimeoutMs = s_finishMs.load();
    const ChildProgram::Result run = ChildProgram::Run(program, arguments, options);
    // A run that did not finish gives the empty string, even if it had produced some output.
    if (!run.finished)
        return QString();
    return QString::fromLocal8Bit(run.standardOutput);
}

QString CommandLineTools::GetSystemInfoString()
{
#ifdef Q_OS_MACOS
    return RunTool(QStringLiteral("system_profiler"),
                   {QStringLiteral("SPHardwareDataType"), QStringLiteral("SPSoftwareDataType")});
#else
    QString report;
    const QString kernel = RunTool(QStringLiteral("uname"), {QStringLiteral("-a")});
    if (!kernel.isEmpty())
        report += QStringLiteral("Kernel:\n") + kernel;

    QFile osRelease(QStringLiteral("/etc/os-release"));
    if (osRelease.open(QIODevice::ReadOnly)) {
        const QString os = QString::fromUtf8(osRelease.readAll());
        if (!os.isEmpty()) {
            // A newline goes in only when the part before lacks one, so each heading starts its
            // own line; an empty report gets none.
            if (!report.isEmpty() && !report.endsWith(QLatin1Char('\n')))
                report += QLatin1Char('\n');
            report += QStringLiteral("Operating system:\n") + os;
        }
    }

    const QString cpu = RunTool(QStringLiteral("lscpu"), {});
    if (!cpu.isEmpty()) {
        if (!report.isEmpty() && !report.endsWith(QLatin1Char('\n')))
            report += QLatin1Char('\n');
        report += QStringLiteral("Hardware:\n") + cpu;
    }
    return report;
#endif
}
