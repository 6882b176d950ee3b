/*
 * Runs the ImageMagick tools as child programs, to read EXIF tags and to apply colour corrections
 * to a file or to an in-memory image piped in as PPM. Every tool run goes through runTool, which
 * resolves the tool's path and starts it with the shared start timeout and a per-job finish
 * timeout. The three timeouts are process-wide atomics, so SetTimeouts on one thread reaches
 * workers on their next run. A correction's output is committed only after the tool finished with
 * exit code 0, and discarded otherwise. Neutral corrections to JPEG targets bypass the tool and
 * are encoded directly through QSaveFile.
 */
#include "ImageMagickHelper.h"

#include "ChildProgram.h"
#include "ExifTags.h"
#include "JpegEncoder.h"
#include "Repository.h"
#include "ToolFiles.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QtDebug>

#include <atomic>
#include <cstring>

// The tag name placed into the tool's %[EXIF:...] format string by GetExifTag.
const QString ExifTags::Orientation = QStringLiteral("Orientation");

namespace {

// Milliseconds, read each time a tool is started, so a change made by SetTimeouts applies to the
// next run, never to one already running.
std::atomic<int> s_startTimeoutMs{ 1000 };
std::atomic<int> s_exifTimeoutMs{ 30000 };
std::atomic<int> s_colorCorrectionTimeoutMs{ 15000 };

// The pixels as the tool gets them: sRGB, 8 bits per channel, no alpha.
QImage toSrgb888(const QImage &source)
{
    QImage image = source;
    // An image with no valid colour space is taken to be sRGB as it stands; only a valid,
    // different space is converted.
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace(QColorSpace::SRgb))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    // RGB888 has no alpha channel, so any alpha is dropped here.
    return image.convertToFormat(QImage::Format_RGB888);
}

// Uncompressed RGB pixels with a PPM header, for the tool's standard input.
QByteArray toPpm(const QImage &source)
{
    const QImage image = toSrgb888(source);
    // A null image gives an empty array, which ApplyColorCorrection treats as failure.
    if (image.isNull())
        return QByteArray();
    const int width = image.width();
    const int height = image.height();
    // Row length is kept in qsizetype so that rowBytes * height cannot overflow int for large
    // prints.
    const qsizetype rowBytes = qsizetype(width) * 3;
    // For a 600x400 image the header is "P6\n600 400\n255\n", 15 bytes, followed by 720000 pixel
    // bytes.
    QByteArray data = QByteArrayLiteral("P6\n") + QByteArray::number(width) + ' ' + QByteArray::number(height)
        + QByteArrayLiteral("\n255\n");
    const qsizetype header = data.size();
    data.resize(header + rowBytes * height);
    char *out = data.data() + header;
    // Rows are copied one at a time because QImage pads scanlines to 4 bytes: width 5 has 15 pixel
    // bytes on a 16-byte scanline, while PPM rows must be packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(out + rowBytes * y, image.constScanLine(y), size_t(rowBytes));
    return data;
}

} // namespace

// Applies to tools started afterwards; children already running keep the timeouts they were given.
void ImageMagickHelper::SetTimeouts(const Timeouts &timeouts)
{
    s_startTimeoutMs = timeouts.startMs;
    s_exifTimeoutMs = timeouts.exifMs;
    s_colorCorrectionTimeoutMs = timeouts.colorCorrectionMs;
}

ImageMagickHelper::Timeouts ImageMagickHelper::GetTimeouts()
{
    Timeouts timeouts;
    timeouts.startMs = s_startTimeoutMs;
    timeouts.exifMs = s_exifTimeoutMs;
    timeouts.colorCorrectionMs = s_colorCorrectionTimeoutMs;
    return timeouts;
}

QString ImageMagickHelper::GetToolPath(const QString &tool)
{
    return ChildProgram::ImageMagickToolPath(tool);
}

bool ImageMagickHelper::IsPathSafeForTools(const QString &path)
{
    return ToolFiles::IsPathSafe(path);
}

ChildProgram::Result ImageMagickHelper::runTool(const QString &caller, const QString &tool,
                                               const QStringList &arguments, int finishTimeoutMs,
                                               const QByteArray &standardInput)
{
    // An empty tool path returns a default-constructed Result without starting anything.
    const QString toolPath = GetToolPath(tool);
    if (toolPath.isEmpty()) {
        qDebug() << caller << tool << "not found";
        return ChildProgram::Result();
    }
    ChildProgram::Options options;
    options.standardInput = standardInput;
    options.startTimeoutMs = s_startTimeoutMs;
    options.finishTimeoutMs = finishTimeoutMs;
    const ChildProgram::Result result = ChildProgram::Run(toolPath, arguments, options);
    if (!result.started) {
        qDebug() << caller << "waitForStarted" << toolPath << result.startError;
        return result;
    }
    if (!result.finished) {
        qDebug() << caller << "waitForFinished" << arguments;
        qDebug() << result.standardOutput << "###" << result.standardError;
        return result;
    }
    // Standard error of a finished run is only logged; judging the exit code is left to the
    // caller.
    if (!result.standardError.isEmpty())
        qDebug() << caller << QString::fromUtf8(result.standardError);
    return result;
}

QString ImageMagickHelper::GetExifTag(const QString &tag, const QString &file, bool &ok)
{
    // ok falls only when the file cannot be handed to the tool or the tool does not finish. A
    // non-zero exit still leaves ok true, with whatever output came.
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
    const ChildProgram::Result run = runTool(QStringLiteral("ImageMagickHelper::GetExifTag"), QStringLiteral("identify"),
                                  arguments, s_exifTimeoutMs);
    if (!run.finished) {
        ok = false;
        return QString();
    }
    // The output comes back untrimmed; GetExifOrientation trims it before parsing.
    return QString::fromUtf8(run.standardOutput);
}

// answered records whether the tool answered at all, before ok is reused for the number parse.
// "6\n" gives 6 with ok true; "" gives 0 with ok false; "9" gives 0 while ok stays true.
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

// Options run in the order listed: sharpen, per-channel gamma, per-channel brightness-contrast,
// then modulate. Sharpness 50 gives sharpen 1 and "-sharpen 2x1". Red brightness 10, offset -3 and
// contrast 5 give "-brightness-contrast 7x5". The output stays last, which applyColorCorrection
// relies on when it inserts options.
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
    // ok stays false on every early return; only a committed ToolOutput sets it true.
    ok = false;
    ToolOutput target(output);
    if (target.path().isEmpty())
        return;
    // A null standardInput means input names a file; a non-null one is piped to the tool.
    const bool fromMemory = !standardInput.isNull();
    QString outputArgument = target.path();
    // Piped pixels written to a name without a suffix get a "jpg:" prefix, so the tool still knows
    // which format to write.
    if (fromMemory && ToolFiles::PlainSuffix(output).isEmpty())
        outputArgument.prepend(QStringLiteral("jpg:"));
    QStringList arguments = ColorCorrectionArguments(input, outputArgument, c);
    if (fromMemory) {
        // Both inserts go at size()-1, just before the output path, giving "... -quality 100
        // output".
        arguments.insert(arguments.size() - 1, QStringLiteral("-quality"));
        arguments.insert(arguments.size() - 1, QStringLiteral("100"));
    }
    qDebug() << "ImageMagickHelper::ApplyColorCorrection" << arguments;

    const ChildProgram::Result run = runTool(QStringLiteral("ImageMagickHelper::ApplyColorCorrection"),
                                  QStringLiteral("convert"), arguments, s_colorCorrectionTimeoutMs, standardInput);
    if (!run.finished) {
        target.discard();
        return;
    }
    qDebug() << "ImageMagickHelper::ApplyColorCorrection OK" << QString::fromUtf8(run.standardOutput);
    // A run that finished but crashed or exited non-zero counts as failure, and its output is
    // discarded rather than committed.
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
    // An input path that ToolInput cannot supply stops here, before any tool runs.
    if (source.path().isEmpty())
        return;
    applyColorCorrection(source.path(), output, c, QByteArray(), ok);
}

bool ImageMagickHelper::writeJpeg(const QImage &source, const QString &output)
{
    // Quality 100, as on the tool route. An empty encoding fails before anything is written to
    // disk.
    const QByteArray bytes = JpegEncoder::Encode(toSrgb888(source), 100);
    if (bytes.isEmpty())
        return false;
    // Written under a temporary name beside the target and moved into place,
    // so no half-written print file is ever seen under its name.
    QSaveFile file(output);
    // On a failed open or short write the QSaveFile is cancelled, so any file already at output
    // stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qDebug() << "ImageMagickHelper::ApplyColorCorrection cannot write" << output << file.errorString();
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void ImageMagickHelper::ApplyColorCorrection(const QImage &image, const QString &output, const ColorCorrections &c,
                                             bool &ok)
{
    ok = false;
    // The suffix is compared in lower case, so "photo.JPG" takes the direct route. Neutral values
    // with any other suffix, such as .png, still go through the tool.
    const QString suffix = ToolFiles::PlainSuffix(output).toLower();
    if (c.IsNeutral() && (suffix.isEmpty() || suffix == QLatin1String(".jpg") || suffix == QLatin1String(".jpeg"))) {
        // Nothing to correct: the tool would only encode the pixels again.
        qDebug() << "ImageMagickHelper::ApplyColorCorrection neutral values, written without the tool" << output;
        ok = writeJpeg(image, output);
        return;
    }
    const QByteArray pixels = toPpm(image);
    if (pixels.isEmpty()) {
        qDebug() << "ImageMagickHelper::ApplyColorCorrection empty image for" << output;
        return;
    }
    // "ppm:-" tells the tool to read PPM pixels from standard input.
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
    const QString tool = ChildProgram::BundledToolPath(QStringLiteral("autocolor"));
    // The bundled program must exist on disk, or ok stays false without starting anything.
    if (tool.isEmpty() || !QFileInfo::exists(tool)) {
        qDebug() << "ImageMagickHelper::ApplyAutoColorCorrection autocolor not found";
        return;
    }
    ChildProgram::Options options;
    options.startTimeoutMs = s_startTimeoutMs;
    // It shares the colour correction finish timeout.
    options.finishTimeoutMs = s_colorCorrectionTimeoutMs;
    const ChildProgram::Result run = ChildProgram::Run(tool, QStringList(), options);
    if (!run.started) {
        qDebug() << "ImageMagickHelper::ApplyAutoColorCorrection waitForStarted";
        return;
    }
    if (!run.finished) {
        qDebug() << "ImageMagickHelper::ApplyAutoColorCorrection waitForFinished";
        return;
    }
    ok = run.Succeeded();
}
