#include "ChildProgram.h"

#include "Repository.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

ChildProgram::Result ChildProgram::Run(const QString &program, const QStringList &arguments, const Options &options)
{
    Result result;
    QProcess process;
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
    if (feedInput) {
        process.write(options.standardInput);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(options.finishTimeoutMs)) {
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
