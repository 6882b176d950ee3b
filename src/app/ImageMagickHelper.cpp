#include "ImageMagickHelper.h"

#include "Repository.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtDebug>

#include <atomic>

namespace {

std::atomic<int> s_startTimeoutMs{ 1000 };
std::atomic<int> s_profileInfoTimeoutMs{ 15000 };

} // namespace

void ImageMagickHelper::SetTimeouts(const Timeouts &timeouts)
{
    s_startTimeoutMs = timeouts.startMs;
    s_profileInfoTimeoutMs = timeouts.profileInfoMs;
}

ImageMagickHelper::Timeouts ImageMagickHelper::GetTimeouts()
{
    Timeouts timeouts;
    timeouts.startMs = s_startTimeoutMs;
    timeouts.profileInfoMs = s_profileInfoTimeoutMs;
    return timeouts;
}

QString ImageMagickHelper::bundledToolPath(const QString &tool)
{
    const QString appDirectory = Repository::GetAppDirectory();
    if (appDirectory.isEmpty())
        return QString();
    return appDirectory + QStringLiteral("/imagemagick/bin/") + tool;
}

QString ImageMagickHelper::GetToolPath(const QString &tool)
{
    const QString bundled = bundledToolPath(tool);
    if (!bundled.isEmpty() && QFileInfo::exists(bundled))
        return bundled;
    // Debian names the ImageMagick 6 tools with a suffix; the plain name may
    // point at another major version.
    for (const QString &name : { tool + QStringLiteral("-im6.q16"), tool + QStringLiteral("-im6"), tool }) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

QProcessEnvironment ImageMagickHelper::getProcessEnvironment(bool bundled)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (bundled) {
        const QString appDirectory = Repository::GetAppDirectory();
        const QString libraries = appDirectory + QStringLiteral("/imagemagick/lib");
        environment.insert(QStringLiteral("DYLD_LIBRARY_PATH"), libraries);
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraries);
        environment.insert(QStringLiteral("MAGICK_CONFIGURE_PATH"),
                           appDirectory + QStringLiteral("/imagemagick/lib/ImageMagick-6.8.9/config-Q16"));
        environment.insert(QStringLiteral("MAGICK_CODER_MODULE_PATH"),
                           appDirectory + QStringLiteral("/imagemagick/lib/ImageMagick-6.8.9/modules-Q16/coders"));
    }
    return environment;
}

QString ImageMagickHelper::getColorProfileValue(const QString &line, const QString &key)
{
    const QString trimmed = line.trimmed();
    const int at = trimmed.indexOf(key);
    if (at < 0)
        return QString();
    // "key: value" for the property keys; "Image: name" carries its colon.
    const int skip = key.endsWith(QLatin1Char(':')) ? 1 : 2;
    return trimmed.mid(at + key.size() + skip);
}

ColorProfileInfo ImageMagickHelper::GetColorProfileInfo(const QString &file, bool &ran)
{
    ran = true;
    ColorProfileInfo info;

    const QString tool = GetToolPath(QStringLiteral("identify"));
    if (tool.isEmpty()) {
        qDebug() << "ImageMagickHelper::GetColorProfileInfo identify not found";
        ran = false;
        return info;
    }
    const bool bundled = tool == bundledToolPath(QStringLiteral("identify"));
    const QStringList arguments{ QStringLiteral("-verbose"), file };

    QProcess process;
    process.setProcessEnvironment(getProcessEnvironment(bundled));
    process.start(tool, arguments);
    if (!process.waitForStarted(s_startTimeoutMs)) {
        qDebug() << "ImageMagickHelper::GetColorProfileInfo waitForStarted" << tool << process.errorString();
        ran = false;
        return info;
    }
    if (!process.waitForFinished(s_profileInfoTimeoutMs)) {
        qDebug() << "ImageMagickHelper::GetColorProfileInfo waitForFinished" << arguments;
        process.kill();
        process.waitForFinished(s_startTimeoutMs);
        ran = false;
        return info;
    }

    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    if (!errors.isEmpty())
        qDebug() << "ImageMagickHelper::GetColorProfileInfo" << errors;

    const QString imageKey = QStringLiteral("Image:");
    const QString createKey = QStringLiteral("date:create");
    const QString modifyKey = QStringLiteral("date:modify");
    const QString descriptionKey = QStringLiteral("icc:description");
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.contains(imageKey))
            info.ImageName = getColorProfileValue(line, imageKey);
        if (line.contains(createKey))
            info.Created = QDateTime::fromString(getColorProfileValue(line, createKey), Qt::ISODate);
        if (line.contains(modifyKey))
            info.Modified = QDateTime::fromString(getColorProfileValue(line, modifyKey), Qt::ISODate);
        if (line.contains(descriptionKey))
            info.IccDescription = getColorProfileValue(line, descriptionKey);
    }
    return info;
}
