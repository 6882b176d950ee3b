#include "ImageMagickHelper.h"

#include "ExifTags.h"
#include "Repository.h"
#include "TempFolder.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtDebug>

#include <QMutex>
#include <QSet>

#include <atomic>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

const QString ExifTags::Orientation = QStringLiteral("Orientation");

namespace {

std::atomic<int> s_startTimeoutMs{ 1000 };
std::atomic<int> s_profileInfoTimeoutMs{ 15000 };
std::atomic<int> s_exifTimeoutMs{ 30000 };
std::atomic<int> s_colorCorrectionTimeoutMs{ 15000 };

// Process ids (and so process groups) of the tools running now.
QMutex s_runningMutex;
QSet<qint64> s_running;
std::atomic<bool> s_ending{ false };

// In the child, between fork and exec: a process group of its own, and the
// end of the child when the thread that started it dies.
void detachChild()
{
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

// The suffix of a file name when it is a plain one (letters and digits,
// at most 8), with its dot; empty otherwise.
QString plainSuffix(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    const QString suffix = QFileInfo(path).suffix();
    return plain.match(suffix).hasMatch() ? QStringLiteral(".") + suffix : QString();
}

// An input file as the tools may be given it: the path itself when it is
// safe, else a link with a plain name in the temporary folder, removed again
// when this object ends.
class ToolInput
{
public:
    explicit ToolInput(const QString &path)
    {
        if (ImageMagickHelper::IsPathSafeForTools(path)) {
            m_path = path;
            return;
        }
        const QString link = TempFolder::NewFilePath(plainSuffix(path));
        if (link.isEmpty() || !QFile::link(QFileInfo(path).absoluteFilePath(), link)) {
            qDebug() << "ImageMagickHelper: no safe name for the input" << path;
            return;
        }
        m_link = link;
        m_path = link;
    }
    ~ToolInput()
    {
        if (!m_link.isEmpty())
            QFile::remove(m_link);
    }
    ToolInput(const ToolInput &) = delete;
    ToolInput &operator=(const ToolInput &) = delete;

    // Empty when no safe name could be made.
    QString path() const { return m_path; }

private:
    QString m_path;
    QString m_link;
};

// An output file as the tools may be given it: the path itself when it is
// safe, else a plain name in the temporary folder whose file `commit` moves
// to the real path (replacing a file there).
class ToolOutput
{
public:
    explicit ToolOutput(const QString &path)
        : m_target(path)
    {
        m_existed = QFileInfo::exists(path);
        if (ImageMagickHelper::IsPathSafeForTools(path)) {
            m_path = path;
            return;
        }
        m_path = TempFolder::NewFilePath(plainSuffix(path));
        m_staged = !m_path.isEmpty();
        if (!m_staged)
            qDebug() << "ImageMagickHelper: no safe name for the output" << path;
    }
    ~ToolOutput()
    {
        if (m_staged)
            QFile::remove(m_path);
    }
    ToolOutput(const ToolOutput &) = delete;
    ToolOutput &operator=(const ToolOutput &) = delete;

    QString path() const { return m_path; }

    // After a good run: the written file in its place.
    bool commit()
    {
        if (!m_staged)
            return QFileInfo::exists(m_target);
        if (QFileInfo::exists(m_target) && !QFile::remove(m_target))
            return false;
        // Across file systems rename copies and removes.
        const bool moved = QFile::rename(m_path, m_target);
        if (moved)
            m_staged = false;
        return moved;
    }
    // After a failed run: no half-written file stays behind (a file that was
    // there before the run is left alone).
    void discard()
    {
        if (!m_staged && !m_existed && !m_target.isEmpty())
            QFile::remove(m_target);
    }

private:
    QString m_target;
    QString m_path;
    bool m_staged = false;
    bool m_existed = false;
};

// Uncompressed RGB pixels with a PPM header, for the tool's standard input.
QByteArray toPpm(const QImage &source)
{
    QImage image = source;
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    image = image.convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return QByteArray();
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowBytes = qsizetype(width) * 3;
    QByteArray data = QByteArrayLiteral("P6\n") + QByteArray::number(width) + ' ' + QByteArray::number(height)
        + QByteArrayLiteral("\n255\n");
    const qsizetype header = data.size();
    data.resize(header + rowBytes * height);
    char *out = data.data() + header;
    for (int y = 0; y < height; ++y)
        std::memcpy(out + rowBytes * y, image.constScanLine(y), size_t(rowBytes));
    return data;
}

} // namespace

void ImageMagickHelper::EndRunningTools()
{
    s_ending = true;
    QMutexLocker locker(&s_runningMutex);
    for (const qint64 pid : std::as_const(s_running)) {
        qDebug() << "ImageMagickHelper::EndRunningTools ending" << pid;
        ::kill(-pid_t(pid), SIGKILL);
    }
}

int ImageMagickHelper::RunningToolCount()
{
    QMutexLocker locker(&s_runningMutex);
    return int(s_running.size());
}

void ImageMagickHelper::SetTimeouts(const Timeouts &timeouts)
{
    s_startTimeoutMs = timeouts.startMs;
    s_profileInfoTimeoutMs = timeouts.profileInfoMs;
    s_exifTimeoutMs = timeouts.exifMs;
    s_colorCorrectionTimeoutMs = timeouts.colorCorrectionMs;
}

ImageMagickHelper::Timeouts ImageMagickHelper::GetTimeouts()
{
    Timeouts timeouts;
    timeouts.startMs = s_startTimeoutMs;
    timeouts.profileInfoMs = s_profileInfoTimeoutMs;
    timeouts.exifMs = s_exifTimeoutMs;
    timeouts.colorCorrectionMs = s_colorCorrectionTimeoutMs;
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

bool ImageMagickHelper::IsPathSafeForTools(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar ch : path) {
        const ushort u = ch.unicode();
        const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' '
            || u == '.' || u == '_' || u == '-' || u == '+' || u == ',' || u == '=' || u == '/';
        if (!plain)
            return false;
    }
    return true;
}

QProcessEnvironment ImageMagickHelper::getProcessEnvironment()
{
    // The tools run in the program's own environment; the bundle's library
    // and configuration paths are a matter of the installation.
    return QProcessEnvironment::systemEnvironment();
}

ImageMagickHelper::RunResult ImageMagickHelper::runTool(const QString &caller, const QString &tool,
                                                        const QStringList &arguments, int finishTimeoutMs,
                                                        const QByteArray &standardInput)
{
    RunResult result;
    const QString toolPath = GetToolPath(tool);
    if (toolPath.isEmpty()) {
        qDebug() << caller << tool << "not found";
        return result;
    }

    if (s_ending) {
        qDebug() << caller << "the station is stopping; not started:" << tool;
        return result;
    }
    QProcess process;
    process.setProcessEnvironment(getProcessEnvironment());
    process.setChildProcessModifier(detachChild);
    if (standardInput.isNull())
        process.setStandardInputFile(QProcess::nullDevice());
    process.start(toolPath, arguments);
    if (!process.waitForStarted(s_startTimeoutMs)) {
        qDebug() << caller << "waitForStarted" << toolPath << process.errorString();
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
    } unregister{ pid };
    if (!standardInput.isNull()) {
        process.write(standardInput);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(finishTimeoutMs)) {
        qDebug() << caller << "waitForFinished" << arguments;
        qDebug() << process.readAllStandardOutput() << "###" << process.readAllStandardError();
        process.kill();
        process.waitForFinished(s_startTimeoutMs);
        return result;
    }
    result.finished = true;
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    if (!result.standardError.isEmpty())
        qDebug() << caller << QString::fromUtf8(result.standardError);
    return result;
}

QString ImageMagickHelper::GetExifTag(const QString &tag, const QString &file, bool &ok)
{
    ok = true;
    qDebug() << "ImageMagickHelper::GetExifTag A";
    const ToolInput input(file);
    if (input.path().isEmpty()) {
        ok = false;
        return QString();
    }
    qDebug() << "ImageMagickHelper::GetExifTag B";
    qDebug() << "ImageMagickHelper::GetExifTag C" << Repository::GetAppDirectory();
    // -ping: the tags are read from the file's header; the pixels are not
    // decoded.
    const QStringList arguments{ QStringLiteral("-ping"), QStringLiteral("-format"),
                                 QStringLiteral("%[EXIF:%1]").arg(tag), input.path() };
    qDebug() << "ImageMagickHelper::GetExifTag D" << arguments;
    const RunResult run = runTool(QStringLiteral("ImageMagickHelper::GetExifTag"), QStringLiteral("identify"),
                                  arguments, s_exifTimeoutMs);
    if (!run.finished) {
        ok = false;
        return QString();
    }
    return QString::fromUtf8(run.standardOutput);
}

int ImageMagickHelper::GetExifOrientation(const QString &file, bool &ok, bool *answered)
{
    const QString text = GetExifTag(ExifTags::Orientation, file, ok);
    if (answered)
        *answered = ok;
    if (!ok)
        return ExifOrientationUnknown;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > 8)
        return ExifOrientationUnknown;
    return value;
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

ColorProfileInfo ImageMagickHelper::GetColorProfileInfo(const QString &file, bool &ok)
{
    ok = true;
    ColorProfileInfo info;

    const ToolInput input(file);
    if (input.path().isEmpty()) {
        ok = false;
        return info;
    }
    const QStringList arguments{ QStringLiteral("-verbose"), input.path() };
    const RunResult run = runTool(QStringLiteral("ImageMagickHelper::GetColorProfileInfo"),
                                  QStringLiteral("identify"), arguments, s_profileInfoTimeoutMs);
    if (!run.finished) {
        ok = false;
        return info;
    }

    const QString output = QString::fromUtf8(run.standardOutput);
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

QStringList ImageMagickHelper::ColorCorrectionArguments(const QString &input, const QString &output,
                                                        const ColorCorrections &c)
{
    const auto g6 = [](double value) { return QString::number(value, 'g', 6); };
    const double sharpen = 2.0 * c.Sharpness / 100.0;
    const auto brightnessContrast = [](int brightness, int offset, int contrast) {
        return QString::number(brightness + offset) + QLatin1Char('x') + QString::number(contrast);
    };
    return QStringList{
        input,
        QStringLiteral("-sharpen"), g6(2.0 * sharpen) + QLatin1Char('x') + g6(sharpen),
        QStringLiteral("-channel"), QStringLiteral("R"), QStringLiteral("-gamma"), g6(c.GammaRed),
        QStringLiteral("-channel"), QStringLiteral("G"), QStringLiteral("-gamma"), g6(c.GammaGreen),
        QStringLiteral("-channel"), QStringLiteral("B"), QStringLiteral("-gamma"), g6(c.GammaBlue),
        QStringLiteral("-channel"), QStringLiteral("R"), QStringLiteral("-brightness-contrast"),
        brightnessContrast(c.BrightnessRed, c.RgbOffsetRed, c.ContrastRed),
        QStringLiteral("-channel"), QStringLiteral("G"), QStringLiteral("-brightness-contrast"),
        brightnessContrast(c.BrightnessGreen, c.RgbOffsetGreen, c.ContrastGreen),
        QStringLiteral("-channel"), QStringLiteral("B"), QStringLiteral("-brightness-contrast"),
        brightnessContrast(c.BrightnessBlue, c.RgbOffsetBlue, c.ContrastBlue),
        QStringLiteral("-modulate"), QStringLiteral("100,") + QString::number(c.Saturation) + QStringLiteral(",100"),
        output,
    };
}

void ImageMagickHelper::applyColorCorrection(const QString &input, const QString &output, const ColorCorrections &c,
                                             const QByteArray &standardInput, bool &ok)
{
    ok = false;
    ToolOutput target(output);
    if (target.path().isEmpty())
        return;
    const bool fromMemory = !standardInput.isNull();
    QString outputArgument = target.path();
    if (fromMemory && plainSuffix(output).isEmpty())
        outputArgument.prepend(QStringLiteral("jpg:"));
    QStringList arguments = ColorCorrectionArguments(input, outputArgument, c);
    if (fromMemory) {
        arguments.insert(arguments.size() - 1, QStringLiteral("-quality"));
        arguments.insert(arguments.size() - 1, QStringLiteral("100"));
    }
    qDebug() << "ImageMagickHelper::ApplyColorCorrection" << arguments;

    const RunResult run = runTool(QStringLiteral("ImageMagickHelper::ApplyColorCorrection"),
                                  QStringLiteral("convert"), arguments, s_colorCorrectionTimeoutMs, standardInput);
    if (!run.finished) {
        target.discard();
        return;
    }
    qDebug() << "ImageMagickHelper::ApplyColorCorrection OK" << QString::fromUtf8(run.standardOutput);
    if (run.crashed || run.exitCode != 0) {
        qDebug() << "ImageMagickHelper::ApplyColorCorrection exit code" << run.exitCode << "crashed" << run.crashed;
        target.discard();
        return;
    }
    ok = target.commit();
    if (!ok)
        qDebug() << "ImageMagickHelper::ApplyColorCorrection output not in place" << output;
}

void ImageMagickHelper::ApplyColorCorrection(const QString &input, const QString &output, const ColorCorrections &c,
                                             bool &ok)
{
    ok = false;
    const ToolInput source(input);
    if (source.path().isEmpty())
        return;
    applyColorCorrection(source.path(), output, c, QByteArray(), ok);
}

void ImageMagickHelper::ApplyColorCorrection(const QImage &image, const QString &output, const ColorCorrections &c,
                                             bool &ok)
{
    ok = false;
    const QByteArray pixels = toPpm(image);
    if (pixels.isEmpty()) {
        qDebug() << "ImageMagickHelper::ApplyColorCorrection empty image for" << output;
        return;
    }
    applyColorCorrection(QStringLiteral("ppm:-"), output, c, pixels, ok);
}

QString ImageMagickHelper::GetScaled()
{
    return QString();
}

void ImageMagickHelper::ApplyAutoColorCorrection(const QString &input, const QString &output, bool &ok)
{
    Q_UNUSED(input);
    Q_UNUSED(output);
    ok = false;
    const QString tool = bundledToolPath(QStringLiteral("autocolor"));
    if (tool.isEmpty() || !QFileInfo::exists(tool)) {
        qDebug() << "ImageMagickHelper::ApplyAutoColorCorrection autocolor not found";
        return;
    }
    QProcess process;
    process.setProcessEnvironment(getProcessEnvironment());
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(tool, QStringList());
    if (!process.waitForStarted(s_startTimeoutMs)) {
        qDebug() << "ImageMagickHelper::ApplyAutoColorCorrection waitForStarted";
        return;
    }
    if (!process.waitForFinished(s_colorCorrectionTimeoutMs)) {
        qDebug() << "ImageMagickHelper::ApplyAutoColorCorrection waitForFinished";
        process.kill();
        process.waitForFinished(s_startTimeoutMs);
        return;
    }
    ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
