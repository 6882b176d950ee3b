/*
 * Runs the velkfx enhancement svVelkEnhance on images. ApplyToImage copies the pixels into tightly
 * packed 24-bit RGB buffers and calls the library with the parameters the constructor fixes. It
 * then unpacks the result into a new RGB888 image with the source's colour space. Apply wraps this
 * for files: decode by content, enhance, then write through QSaveFile, so the target is replaced
 * only after a complete write.
 */
#include "VelkImageCommand.h"

#include "svimage.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>
#include <QtDebug>

#include <cstring>
#include <vector>

// Only the contrast-stretch switch is on. The fill-light and sharpen amounts are still passed, but
// their switches and the colour-correction switch are 0.
VelkImageCommand::VelkImageCommand()
    : m_colorCorrectionOn(0)
    , m_contrastLowClip(2.0f)
    , m_contrastStretchOn(1)
    , m_contrastHighClip(7.0f)
    , m_fillLightOn(0)
    , m_fillLight(0.4f)
    , m_sharpenOn(0)
    , m_sharpen(0.3f)
    , m_transferA(0.3f)
    , m_transferRadius(1)
    , m_transferB(1.4f)
{
}

bool VelkImageCommand::ApplyToImage(QImage &image) const
{
    if (image.isNull())
        return false;
    // Converting first gives 3 bytes per pixel from any format, with alpha dropped. The caller's
    // image is untouched until the library succeeds.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int width = rgb.width();
    const int height = rgb.height();
    // The library takes rows of exactly width * 3 bytes; the toolkit's rows
    // are padded to a multiple of 4 bytes.
    const size_t rowBytes = size_t(width) * 3;
    // For example, an image 101 pixels wide gives rows of 303 bytes here, against 304 in the
    // toolkit's image.
    std::vector<unsigned char> source(rowBytes * size_t(height));
    std::vector<unsigned char> destination(source.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(source.data() + rowBytes * size_t(y), rgb.constScanLine(y), rowBytes);

    const int result = svVelkEnhance(width, height, source.data(), destination.data(), m_colorCorrectionOn,
                                     m_contrastStretchOn, m_contrastHighClip, m_contrastLowClip, m_transferA,
                                     m_transferB, m_transferRadius, m_fillLightOn, m_fillLight, m_sharpenOn,
                                     m_sharpen);
    if (result != 0) {
        qDebug() << "VelkImageCommand::Apply svVelkEnhance result" << result;
        return false;
    }
    QImage enhanced(width, height, QImage::Format_RGB888);
    if (enhanced.isNull())
        return false;
    for (int y = 0; y < height; ++y)
        std::memcpy(enhanced.scanLine(y), destination.data() + rowBytes * size_t(y), rowBytes);
    // Carried over so the enhanced image keeps the input's colour space.
    enhanced.setColorSpace(rgb.colorSpace());
    image = enhanced;
    return true;
}

bool VelkImageCommand::Apply(const QString &inputPath, const QString &outputPath)
{
    QImageReader reader(inputPath);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        qDebug() << "VelkImageCommand::Apply cannot load" << inputPath << reader.errorString();
        return false;
    }
    if (!ApplyToImage(image))
        return false;
    // Written beside the target and put in its place only when complete.
    QSaveFile file(outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "VelkImageCommand::Apply cannot open" << outputPath << file.errorString();
        return false;
    }
    // The format comes from the lower-cased suffix, so "JPG" gives "jpg". An unknown suffix makes
    // the write fail, and because the QSaveFile is never committed the output stays as it was.
    QImageWriter writer(&file, QFileInfo(outputPath).suffix().toLower().toLatin1());
    writer.setQuality(100);
    if (!writer.write(image) || !file.commit()) {
        qDebug() << "VelkImageCommand::Apply cannot save" << outputPath << writer.errorString();
        return false;
    }
    return true;
}
