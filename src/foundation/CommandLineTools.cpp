#include "CommandLineTools.h"

#include <QFile>
#include <QProcess>

#include <atomic>

namespace {
constexpr int kDefaultStartMs = 1000;
constexpr int kDefaultFinishMs = 2000;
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
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(s_startMs.load()))
        return QString();
    if (!process.waitForFinished(s_finishMs.load())) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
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
