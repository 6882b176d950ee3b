#pragma once

// Fixtures of the photo pipeline tests: JPEGs with an EXIF orientation tag
// written by hand (no EXIF tool needed), pictures whose four quadrants have
// four colours so that a turn or a mirror shows, and colour checks.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cstdlib>

namespace PhotoTest {

// The system's ImageMagick 6 tool (the Debian name first).
inline QString imTool(const QString &tool)
{
    for (const QString &name : { tool + QStringLiteral("-im6.q16"), tool + QStringLiteral("-im6"), tool }) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

inline bool runIm(const QString &tool, const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(imTool(tool), arguments);
    if (!p.waitForStarted(ZOV_TEST_HANG_MS) || !p.waitForFinished(ZOV_TEST_HANG_MS))
        return false;
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A big-endian TIFF block holding one IFD entry: Orientation (0x0112).
inline QByteArray exifApp1(int orientation)
{
    QByteArray tiff;
    auto u16 = [&tiff](quint16 v) { char b[2]; qToBigEndian(v, b); tiff.append(b, 2); };
    auto u32 = [&tiff](quint32 v) { char b[4]; qToBigEndian(v, b); tiff.append(b, 4); };
    tiff.append("MM", 2);
    u16(42);
    u32(8);      // first IFD right after the header
    u16(1);      // one entry
    u16(0x0112); // Orientation
    u16(3);      // SHORT
    u32(1);      // one value
    u16(quint16(orientation));
    u16(0);      // padding of the 4-byte value field
    u32(0);      // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    char len[2];
    qToBigEndian(quint16(payload.size() + 2), len);
    segment.append(len, 2);
    segment.append(payload);
    return segment;
}

// Encodes the image as JPEG and, for an orientation 1 to 8, puts an EXIF
// block with that orientation right after the start marker.
inline QByteArray jpegBytes(const QImage &image, int orientation, int quality = 95)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return QByteArray();
    if (orientation >= 1 && orientation <= 8)
        bytes.insert(2, exifApp1(orientation));
    return bytes;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline bool writeJpeg(const QString &path, const QImage &image, int orientation = 0, int quality = 95)
{
    const QByteArray bytes = jpegBytes(image, orientation, quality);
    return !bytes.isEmpty() && writeFile(path, bytes);
}

const QColor kTopLeft(220, 30, 30);      // red
const QColor kTopRight(30, 200, 30);     // green
const QColor kBottomLeft(30, 30, 220);   // blue
const QColor kBottomRight(230, 220, 40); // yellow

// An upright picture: four coloured quadrants.
inline QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, kTopLeft);
    p.fillRect(width / 2, 0, width - width / 2, height / 2, kTopRight);
    p.fillRect(0, height / 2, width / 2, height - height / 2, kBottomLeft);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, kBottomRight);
    return image;
}

inline bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colour at the middle of each quadrant matches the upright picture.
inline bool isUprightQuadrants(const QImage &image, QString *why = nullptr)
{
    if (image.isNull()) {
        if (why)
            *why = QStringLiteral("null image");
        return false;
    }
    const int w = image.width();
    const int h = image.height();
    const struct { QPoint at; QColor expected; } probes[] = {
        { QPoint(w / 4, h / 4), kTopLeft },
        { QPoint(3 * w / 4, h / 4), kTopRight },
        { QPoint(w / 4, 3 * h / 4), kBottomLeft },
        { QPoint(3 * w / 4, 3 * h / 4), kBottomRight },
    };
    for (const auto &probe : probes) {
        const QColor got = image.pixelColor(probe.at);
        if (!near(got, probe.expected)) {
            if (why)
                *why = QStringLiteral("at (%1,%2): %3 instead of %4")
                           .arg(probe.at.x())
                           .arg(probe.at.y())
                           .arg(got.name(), probe.expected.name());
            return false;
        }
    }
    return true;
}

// The ImageMagick operation that stores an upright picture so that the
// given EXIF orientation turns it upright again.
inline QStringList storeOperation(int orientation)
{
    switch (orientation) {
    case 2: return { QStringLiteral("-flop") };
    case 3: return { QStringLiteral("-rotate"), QStringLiteral("180") };
    case 4: return { QStringLiteral("-flip") };
    case 5: return { QStringLiteral("-transpose") };
    case 6: return { QStringLiteral("-rotate"), QStringLiteral("270") };
    case 7: return { QStringLiteral("-transverse") };
    case 8: return { QStringLiteral("-rotate"), QStringLiteral("90") };
    default: return {};
    }
}

// Writes `upright` as a JPEG stored in the given orientation, the pixels
// turned by ImageMagick (independently of the code under test).
inline bool writeOrientedJpeg(const QString &path, const QImage &upright, int orientation,
                              const QString &scratchFolder)
{
    const QString plain = scratchFolder + QStringLiteral("/upright.png");
    const QString stored = scratchFolder + QStringLiteral("/stored.png");
    if (!upright.save(plain))
        return false;
    if (!runIm(QStringLiteral("convert"), QStringList{ plain } + storeOperation(orientation) + QStringList{ stored }))
        return false;
    return writeJpeg(path, QImage(stored), orientation);
}

// Mean of each channel over the image.
inline QColor meanColor(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    const double n = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            r += qRed(line[x]);
            g += qGreen(line[x]);
            b += qBlue(line[x]);
        }
    }
    return n > 0 ? QColor(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)) : QColor();
}

} // namespace PhotoTest
