/*
 * Checks VelkImageCommand against a direct call to svVelkEnhance on a seeded low-contrast image,
 * comparing output rows exactly and requiring a wider channel range. The helpers build the input,
 * compute the expected result through tightly packed buffers, and measure the range between the
 * lowest and highest channel byte. The tests cover padded scan lines, rewriting a JPEG onto
 * itself, and failures: missing or non-image input, an empty QImage, the plain ImageCommand, and
 * an output folder that does not exist. All files go into the temporary directory held by m_dir.
 */
#include "PhotoTestMain.h"
#include "PhotoTestSupport.h"
#include "VelkImageCommand.h"
#include "svimage.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <vector>

using namespace PhotoTest;

namespace {

// Low-contrast noise and a gradient, so the enhancement has work to do.
QImage lowContrast(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    // The fixed seed makes the noise identical on every run, so the exact row comparison stays
    // repeatable.
    QRandomGenerator rng(7);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Red and green stay within about 100 to 153 and blue about 90 to 143, so the input
            // spread is near 63.
            const int base = 100 + (40 * x) / width + (10 * y) / height;
            line[3 * x] = uchar(base + rng.bounded(6));
            line[3 * x + 1] = uchar(base + rng.bounded(6));
            line[3 * x + 2] = uchar(base - 10 + rng.bounded(6));
        }
    }
    return image;
}

// The library called directly on packed rows: the expected result.
QImage enhancedByLibrary(const QImage &source)
{
    const QImage rgb = source.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    // The library takes rows of exactly w*3 bytes, so pixels are copied out of the possibly padded
    // scan lines.
    std::vector<unsigned char> in(size_t(w) * h * 3), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            in[size_t(y) * w * 3 + x] = rgb.constScanLine(y)[x];
    // A nonzero return yields a null image, which the caller rejects.
    if (svVelkEnhance(w, h, in.data(), out.data(), 0, 1, 7.0f, 2.0f, 0.3f, 1.4f, 1, 0, 0.4f, 0, 0.3f) != 0)
        return QImage();
    QImage result(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * 3; ++x)
            result.scanLine(y)[x] = out[size_t(y) * w * 3 + x];
    return result;
}

int spread(const QImage &image)
{
    // The starting values let the first byte set both bounds; an empty image returns -255.
    int lo = 255, hi = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width() * 3; ++x) {
            lo = qMin(lo, int(rgb.constScanLine(y)[x]));
            hi = qMax(hi, int(rgb.constScanLine(y)[x]));
        }
    return hi - lo;
}

} // namespace

class TestVelkImageCommand : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    void oddWidthRowsStayInPlace()
    {
        // 1001 pixels: 3003 bytes per row, padded to 3004 in the toolkit.
        const QImage source = lowContrast(1001, 37);
        // Guards the premise: without padding, the test would not exercise row stride handling.
        QVERIFY(source.bytesPerLine() != source.width() * 3);
        QVERIFY(source.save(path("odd.png")));
        VelkImageCommand command;
        QVERIFY(command.Apply(path("odd.png"), path("odd_out.png")));
        const QImage expected = enhancedByLibrary(source);
        QVERIFY(!expected.isNull());
        const QImage got = QImage(path("odd_out.png")).convertToFormat(QImage::Format_RGB888);
        QCOMPARE(got.size(), source.size());
        for (int y = 0; y < got.height(); ++y)
            QVERIFY2(memcmp(got.constScanLine(y), expected.constScanLine(y), size_t(got.width()) * 3) == 0,
                     qPrintable(QString("row %1 differs").arg(y)));
        QVERIFY(spread(got) > spread(source) + 40);
    }

    void inPlaceOnTheSameJpeg()
    {
        const QString file = path("same.jpg");
        QVERIFY(writeJpeg(file, lowContrast(120, 80).convertToFormat(QImage::Format_RGB32), 0, 90));
        const QImage before(file);
        VelkImageCommand command;
        // The same path is used for input and output.
        QVERIFY(command.Apply(file, file));
        const QImage after(file);
        QCOMPARE(after.size(), before.size());
        QVERIFY(spread(after) > spread(before) + 40);
        QByteArray quality;
        QVERIFY(runIm("identify", { "-format", "%Q", file }, &quality));
        // The rewritten JPEG must report quality 100.
        QCOMPARE(quality, QByteArray("100"));
    }

    void nothingToLoadWritesNothing()
    {
        VelkImageCommand command;
        QVERIFY(!command.Apply(path("missing.jpg"), path("never.jpg")));
        // A failed load must not create the output file.
        QVERIFY(!QFileInfo::exists(path("never.jpg")));
        QVERIFY(writeFile(path("text.jpg"), "hello"));
        QVERIFY(!command.Apply(path("text.jpg"), path("never.jpg")));
        QVERIFY(!QFileInfo::exists(path("never.jpg")));
        QImage empty;
        QVERIFY(!command.ApplyToImage(empty));
        ImageCommand base;
        QVERIFY(!base.Apply(path("text.jpg"), path("never.jpg")));
    }

    void unwritableOutputIsAFailure()
    {
        QVERIFY(lowContrast(20, 10).save(path("small.png")));
        VelkImageCommand command;
        // Saving into a missing folder fails, and Apply must report it.
        QVERIFY(!command.Apply(path("small.png"), path("no/such/folder/out.png")));
    }
};

PHOTO_TEST_MAIN(TestVelkImageCommand)
#include "tst_app_velk.moc"
