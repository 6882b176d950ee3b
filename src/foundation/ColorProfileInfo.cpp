/*
 * Reads a file's image name, creation and modification times and ICC description by running
 * ImageMagick's identify with -verbose and scanning its text output. The run's start and finish
 * limits are process-wide atomics, so SetTimeouts and ResetTimeouts may be called from any thread
 * and affect later runs.
 */
#include "ColorProfileInfo.h"

#include "ChildProgram.h"
#include "ToolFiles.h"

#include <QStringList>
#include <QtDebug>

#include <atomic>

namespace {

constexpr int kDefaultStartMs = 1000;
constexpr int kDefaultFinishMs = 15000;
std::atomic<int> s_startMs{kDefaultStartMs};
std::atomic<int> s_finishMs{kDefaultFinishMs};

QString valueOf(const QString &line, const QString &key)
{
    const QString trimmed = line.trimmed();
    // The key may sit anywhere in the line, and the text before it is dropped. For
    // "icc:description: sRGB", at is 0, the key is 15 long and skip 2 passes ": ", so mid(17)
    // gives "sRGB". For "Image: a.png", skip is 1 and mid(7) gives "a.png".
    const int at = trimmed.indexOf(key);
    if (at < 0)
        return QString();
    // "key: value" for the property keys; "Image: name" carries its colon.
    const int skip = key.endsWith(QLatin1Char(':')) ? 1 : 2;
    return trimmed.mid(at + key.size() + skip);
}

} // namespace

void ColorProfileInfo::SetTimeouts(int startMs, int finishMs)
{
    s_startMs = startMs;
    s_finishMs = finishMs;
}

void ColorProfileInfo::ResetTimeouts()
{
    SetTimeouts(kDefaultStartMs, kDefaultFinishMs);
}

ColorProfileInfo ColorProfileInfo::Read(const QString &file, bool &ok)
{
    ok = true;
    ColorProfileInfo info;

    const ToolInput input(file);
    if (input.path().isEmpty()) {
        ok = false;
        return info;
    }
    const QString tool = ChildProgram::ImageMagickToolPath(QStringLiteral("identify"));
    if (tool.isEmpty()) {
        qDebug() << "ColorProfileInfo::Read identify not found";
        ok = false;
        return info;
    }
    ChildProgram::Options options;
    options.startTimeoutMs = s_startMs;
    options.finishTimeoutMs = s_finishMs;
    const ChildProgram::Result run =
        ChildProgram::Run(tool, {QStringLiteral("-verbose"), input.path()}, options);
    if (!run.started)
        qDebug() << "ColorProfileInfo::Read waitForStarted" << tool << run.startError;
    // A run that did not start or did not end in time fails; a finished run is parsed even when it
    // crashed or exited non-zero.
    if (!run.finished) {
        if (run.started)
            qDebug() << "ColorProfileInfo::Read waitForFinished" << file;
        ok = false;
        return info;
    }
    if (!run.standardError.isEmpty())
        qDebug() << "ColorProfileInfo::Read" << QString::fromUtf8(run.standardError);

    const QString output = QString::fromUtf8(run.standardOutput);
    const QString imageKey = QStringLiteral("Image:");
    const QString createKey = QStringLiteral("date:create");
    const QString modifyKey = QStringLiteral("date:modify");
    const QString descriptionKey = QStringLiteral("icc:description");
    const QStringList lines = output.split(QLatin1Char('\n'));
    // Each key is checked on its own, so a later matching line overwrites an earlier value. A key
    // that is never found leaves its field at its default, and an unparsable date gives an invalid
    // QDateTime.
    for (const QString &line : lines) {
        if (line.contains(imageKey))
            info.ImageName = valueOf(line, imageKey);
        if (line.contains(createKey))
            info.Created = QDateTime::fromString(valueOf(line, createKey), Qt::ISODate);
        if (line.contains(modifyKey))
            info.Modified = QDateTime::fromString(valueOf(line, modifyKey), Qt::ISODate);
        if (line.contains(descriptionKey))
            info.IccDescription = valueOf(line, descriptionKey);
    }
    return info;
}
