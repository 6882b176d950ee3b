#include "BorderModel.h"
#include "CropTask.h"
#include "LMRepository.h"
#include "PhotoItem.h"
#include "PhotoTestMain.h"
#include "PhotoTestSupport.h"
#include "SettingsModel.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace PhotoTest;

namespace {

const QColor kFrame(60, 60, 60);
const QColor kWhite(255, 255, 255);

ColorCorrections plainColours()
{
    ColorCorrections c;
    c.UseAutoCorrection = false;
    return c;
}

// Three upright vertical bands: red, green, blue.
QImage bands(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 3, height, kTopLeft);
    p.fillRect(width / 3, 0, width / 3, height, kTopRight);
    p.fillRect(2 * width / 3, 0, width - 2 * width / 3, height, kBottomLeft);
    return image;
}

// A frame image: opaque grey, a transparent window (the hole, but one pixel
// larger than the hole on every side), and a transparent 6 by 6 corner.
QImage frameImage(const QSize &size, const QRect &hole)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kFrame);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(hole.adjusted(-1, -1, 1, 1), Qt::transparent);
    p.fillRect(0, 0, 6, 6, QColor(0, 0, 0, 100));
    return image;
}

} // namespace

class TestCropTask : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    CropTaskInput input(const QString &source, const QString &output, const QSize &product)
    {
        CropTaskInput in;
        in.SourcePath = source;
        in.OutputPath = output;
        in.ProductSize = product;
        in.Colors = plainColours();
        return in;
    }

    // A border folder with a landscape and a portrait frame.
    QString makeBorderFolder(BorderModel &border)
    {
        const QString folder = path("borders/frame1");
        if (!QDir().mkpath(folder))
            return QString();
        const QRect hHole(20, 15, 140, 90);
        const QRect vHole(15, 20, 90, 140);
        frameImage(QSize(180, 120), hHole).save(folder + "/FrameH.png");
        frameImage(QSize(120, 180), vHole).save(folder + "/FrameV.png");
        border.SetName("frame1");
        border.SetEnabled(true);
        border.SetHorizontalImagePath("FrameH.png");
        border.SetHorizontalImageWidth(180);
        border.SetHorizontalImageHeight(120);
        border.SetHorizontalImageHole(hHole);
        border.SetVerticalImagePath("FrameV.png");
        border.SetVerticalImageWidth(120);
        border.SetVerticalImageHeight(180);
        border.SetVerticalImageHole(vHole);
        return folder;
    }

    PhotoItemCropResult cropThroughItem(PhotoItem &item, const QString &output, const QString &borderFolder = {})
    {
        QSignalSpy cropped(&item, &PhotoItem::imageCropped);
        item.CropImage(output, borderFolder);
        PhotoItemCropResult result;
        if (!cropped.wait(ZOV_TEST_HANG_MS))
            return result;
        result.Success = cropped.at(0).at(0).toBool();
        result.Size = cropped.at(0).at(2).toSize();
        return result;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (imTool("convert").isEmpty())
            QSKIP("ImageMagick 6 is not installed");
    }

    void everyOrientationComesOutUpright_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("throughItem");
        for (int o = 1; o <= 8; ++o) {
            QTest::addRow("%d, photo item", o) << o << true;
            QTest::addRow("%d, task reads EXIF", o) << o << false;
        }
    }

    void everyOrientationComesOutUpright()
    {
        QFETCH(int, orientation);
        QFETCH(bool, throughItem);
        const QString source = path(QString("o%1.jpg").arg(orientation));
        if (!QFileInfo::exists(source)) {
            QVERIFY(writeOrientedJpeg(source, quadrants(240, 160), orientation, m_dir.path()));
            // The fixture itself: ImageMagick turns it upright.
            QVERIFY(runIm("convert", { source, "-auto-orient", path("check.png") }));
            QString why;
            QVERIFY2(isUprightQuadrants(QImage(path("check.png")), &why), qPrintable(why));
        }
        const QString output = path(QString("o%1_out_%2.jpg").arg(orientation).arg(throughItem));
        PhotoItemCropResult result;
        if (throughItem) {
            PhotoItem item(source, false);
            item.SetProduct(Product(QSize(120, 80)));
            item.SetColorCorrections(plainColours());
            result = cropThroughItem(item, output);
        } else {
            result = CropTask::Run(input(source, output, QSize(120, 80)));
        }
        QVERIFY(result.Success);
        QCOMPARE(result.Size, QSize(120, 80));
        const QImage out(output);
        QCOMPARE(out.size(), QSize(120, 80));
        QString why;
        QVERIFY2(isUprightQuadrants(out, &why), qPrintable(why));
    }

    void fitting_data()
    {
        QTest::addColumn<QSize>("product");
        QTest::addColumn<QRect>("manualRect");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("left");
        QTest::addColumn<QColor>("middle");
        QTest::addColumn<QColor>("right");
        // Source: 300 by 100, three bands.
        QTest::newRow("same ratio, scaled") << QSize(150, 50) << QRect() << QSize(150, 50) << kTopLeft
                                            << kTopRight << kBottomLeft;
        QTest::newRow("square cut from the middle") << QSize(60, 60) << QRect() << QSize(60, 60) << kTopRight
                                                    << kTopRight << kTopRight;
        QTest::newRow("portrait product turned") << QSize(90, 180) << QRect() << QSize(180, 90) << kTopLeft
                                                 << kTopRight << kBottomLeft;
        QTest::newRow("manual rectangle") << QSize(150, 50) << QRect(200, 0, 100, 100) << QSize(150, 50)
                                          << kBottomLeft << kBottomLeft << kBottomLeft;
    }

    void fitting()
    {
        QFETCH(QSize, product);
        QFETCH(QRect, manualRect);
        const QString source = path("bands.png");
        if (!QFileInfo::exists(source))
            QVERIFY(bands(300, 100).save(source));
        CropTaskInput in = input(source, path("fit.jpg"), product);
        in.CropRect = manualRect;
        in.Helper.ManualCrop = !manualRect.isNull();
        const PhotoItemCropResult result = CropTask::Run(in);
        QVERIFY(result.Success);
        QTEST(result.Size, "size");
        const QImage out(path("fit.jpg"));
        QTEST(out.size(), "size");
        const int y = out.height() / 2;
        QFETCH(QColor, left);
        QFETCH(QColor, middle);
        QFETCH(QColor, right);
        QVERIFY(near(out.pixelColor(3, y), left));
        QVERIFY(near(out.pixelColor(out.width() / 2, y), middle));
        QVERIFY(near(out.pixelColor(out.width() - 4, y), right));
    }

    void largeJpegIsReadAtPrintSize()
    {
        // 3000 by 2000 with EXIF 8: read reduced, cropped, turned.
        const QString source = path("large8.jpg");
        QVERIFY(writeOrientedJpeg(source, quadrants(3000, 2000), 8, m_dir.path()));
        const PhotoItemCropResult result = CropTask::Run(input(source, path("large_out.jpg"), QSize(182, 120)));
        QVERIFY(result.Success);
        QCOMPARE(result.Size, QSize(182, 120));
        QString why;
        QVERIFY2(isUprightQuadrants(QImage(path("large_out.jpg")), &why), qPrintable(why));
    }

    void borderFramesThePhoto_data()
    {
        QTest::addColumn<QSize>("photo");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("hole");
        QTest::newRow("landscape") << QSize(300, 200) << QSize(180, 120) << QRect(20, 15, 140, 90);
        QTest::newRow("portrait") << QSize(200, 300) << QSize(120, 180) << QRect(15, 20, 90, 140);
    }

    void borderFramesThePhoto()
    {
        QFETCH(QSize, photo);
        QFETCH(QRect, hole);
        BorderModel border;
        const QString folder = makeBorderFolder(border);
        QVERIFY(!folder.isEmpty());
        const QString source = path(QString("photo_%1x%2.png").arg(photo.width()).arg(photo.height()));
        QVERIFY(quadrants(photo.width(), photo.height()).save(source));

        // A pattern as well: the border wins.
        BorderModel pattern("pm");
        pattern.SetIsPartialMattePattern(true);
        pattern.SetHorizontalImageWidth(50);
        pattern.SetHorizontalImageHeight(40);
        pattern.SetVerticalImageWidth(40);
        pattern.SetVerticalImageHeight(50);

        PhotoItem item(source, false);
        item.SetProduct(Product(QSize(1844, 1216)));
        item.SetBorder(&border);
        item.SetPattern(&pattern);
        item.SetColorCorrections(plainColours());
        const PhotoItemCropResult result = cropThroughItem(item, path("framed.png"), folder);
        QVERIFY(result.Success);
        QTEST(result.Size, "frame");
        const QImage out(path("framed.png"));
        QTEST(out.size(), "frame");

        // Inside the hole: the photo, upright, fitted to the hole.
        const QImage inside = out.copy(hole);
        QString why;
        QVERIFY2(isUprightQuadrants(inside, &why), qPrintable(why));
        // The transparent ring just outside the hole prints white, the
        // opaque frame stays, the half-transparent corner prints white.
        QVERIFY(near(out.pixelColor(hole.x() - 1, hole.y() + hole.height() / 2), kWhite, 10));
        QVERIFY(near(out.pixelColor(hole.x() - 5, hole.y() + hole.height() / 2), kFrame, 10));
        QVERIFY(near(out.pixelColor(2, 2), kWhite, 10));
    }

    void partialMattePatternCutsToItsSize()
    {
        // A square photo, red top and blue bottom bands: cut to the
        // pattern's 3:2, the bands fall away.
        QImage photo(300, 300, QImage::Format_RGB32);
        photo.fill(kTopRight);
        QPainter p(&photo);
        p.fillRect(0, 0, 300, 48, kTopLeft);
        p.fillRect(0, 252, 300, 48, kBottomLeft);
        p.end();
        QVERIFY(photo.save(path("square.png")));

        CropTaskInput in = input(path("square.png"), path("pattern.png"), QSize(1844, 1216));
        BorderModel pattern("pm");
        pattern.SetIsPartialMattePattern(true);
        pattern.SetHorizontalImageWidth(150);
        pattern.SetHorizontalImageHeight(100);
        in.Helper.Pattern = BorderFrame::FromModel(&pattern);
        const PhotoItemCropResult result = CropTask::Run(in);
        QVERIFY(result.Success);
        QCOMPARE(result.Size, QSize(150, 100));
        const QImage out(path("pattern.png"));
        QCOMPARE(out.size(), QSize(150, 100));
        QVERIFY(near(meanColor(out), kTopRight, 6));
    }

    void workerKeepsItsOwnCopies()
    {
        auto *border = new BorderModel;
        const QString folder = makeBorderFolder(*border);
        QVERIFY(quadrants(300, 200).save(path("copies.png")));
        PhotoItem item(path("copies.png"), false);
        item.SetProduct(Product(QSize(300, 200)));
        item.SetBorder(border);
        item.SetColorCorrections(plainColours());
        QSignalSpy cropped(&item, &PhotoItem::imageCropped);
        item.CropImage(path("copies_out.png"), folder);
        // The record goes while the crop runs.
        delete border;
        QVERIFY(item.GetBorder() == nullptr);
        QVERIFY(cropped.wait(ZOV_TEST_HANG_MS));
        QVERIFY(cropped.at(0).at(0).toBool());
        QCOMPARE(QImage(path("copies_out.png")).size(), QSize(180, 120));
    }

    // The item's corrections as they are when its crop starts: a later
    // change is for the next crop.
    void coloursAreTakenWhenTheCropStarts()
    {
        QImage gray(60, 40, QImage::Format_RGB32);
        gray.fill(QColor(128, 128, 128));
        QVERIFY(gray.save(path("gray.png")));
        ColorCorrections red = plainColours();
        red.BrightnessRed = 50;
        ColorCorrections blue = plainColours();
        blue.BrightnessBlue = -50;
        PhotoItem item(path("gray.png"), false);
        item.SetProduct(Product(QSize(60, 40)));
        item.SetColorCorrections(red);
        QSignalSpy cropped(&item, &PhotoItem::imageCropped);
        item.CropImage(path("gray_out.png"), QString());
        item.SetColorCorrections(blue);
        QVERIFY(cropped.wait(ZOV_TEST_HANG_MS));
        QVERIFY(cropped.at(0).at(0).toBool());
        const QColor mean = meanColor(QImage(path("gray_out.png")));
        QVERIFY2(mean.red() > 150 && std::abs(mean.blue() - 128) <= 3, qPrintable(mean.name()));
    }

    void velkOnAndOff()
    {
        // Low contrast: values between 110 and 150.
        QImage soft(120, 80, QImage::Format_RGB32);
        for (int y = 0; y < soft.height(); ++y)
            for (int x = 0; x < soft.width(); ++x) {
                const int v = 110 + (40 * x) / soft.width();
                soft.setPixelColor(x, y, QColor(v, v, v - 5));
            }
        QVERIFY(soft.save(path("soft.png")));
        const auto spread = [](const QImage &image) {
            int lo = 255, hi = 0;
            for (int x = 0; x < image.width(); ++x) {
                const int v = qGray(image.pixel(x, image.height() / 2));
                lo = qMin(lo, v);
                hi = qMax(hi, v);
            }
            return hi - lo;
        };
        CropTaskInput in = input(path("soft.png"), path("velk_off.png"), QSize(120, 80));
        QVERIFY(CropTask::Run(in).Success);
        in.OutputPath = path("velk_on.png");
        in.Colors.UseAutoCorrection = true;
        QVERIFY(CropTask::Run(in).Success);
        const int off = spread(QImage(path("velk_off.png")));
        const int on = spread(QImage(path("velk_on.png")));
        QVERIFY2(off <= 42 && on > off + 60, qPrintable(QString("off %1, on %2").arg(off).arg(on)));
    }

    void badSourcesFailCleanly_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text named .jpg") << QByteArray("just some text\n");
        QTest::newRow("corrupt JPEG") << (QByteArray::fromHex("FFD8FFE0") + "garbage garbage garbage");
    }

    void badSourcesFailCleanly()
    {
        QFETCH(QByteArray, content);
        const QString source = path("bad.jpg");
        QVERIFY(writeFile(source, content));
        const QString output = path("bad_out.jpg");
        PhotoItem item(source, false);
        item.SetProduct(Product(QSize(120, 80)));
        item.SetColorCorrections(plainColours());
        const PhotoItemCropResult result = cropThroughItem(item, output);
        QVERIFY(!result.Success);
        QVERIFY(!QFileInfo::exists(output));
        // The source is left as it was.
        QFile f(source);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    void otherFailures()
    {
        QVERIFY(quadrants(60, 40).save(path("ok.png")));
        // A missing source.
        QVERIFY(!CropTask::Run(input(path("missing.jpg"), path("x.jpg"), QSize(60, 40))).Success);
        // A null product: nothing read or written.
        PhotoItemCropResult r = CropTask::Run(input(path("ok.png"), path("x.jpg"), QSize(0, 0)));
        QVERIFY(!r.Success);
        QVERIFY(!r.Size.isValid());
        // No product ever set.
        QVERIFY(!CropTask::Run(input(path("ok.png"), path("x.jpg"), QSize())).Success);
        QVERIFY(!QFileInfo::exists(path("x.jpg")));
        // The output folder is missing.
        QVERIFY(!CropTask::Run(input(path("ok.png"), path("nowhere/x.jpg"), QSize(60, 40))).Success);
        // A border whose image is missing.
        CropTaskInput in = input(path("ok.png"), path("x.jpg"), QSize(60, 40));
        BorderModel border("gone");
        border.SetHorizontalImagePath("none.png");
        border.SetHorizontalImageHole(QRect(1, 1, 10, 10));
        in.Helper.Border = BorderFrame::FromModel(&border);
        in.Helper.BorderFolder = path("no_border_folder");
        QVERIFY(!CropTask::Run(in).Success);
        QVERIFY(!QFileInfo::exists(path("x.jpg")));
    }

    // The print file is written under a short name of its own: any name the
    // file system takes can be given; one it cannot take fails for that
    // reason, before anything is read or written.
    void printFileNamesUpToTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('n')) + QStringLiteral(".jpg") << true;
        QTest::newRow("70 CJK characters") << QString(70, QChar(0x5199)) + QStringLiteral("_4x6.jpg") << true;
        QTest::newRow("82 CJK characters") << QString(82, QChar(0x5199)) + QStringLiteral("_4x6.jpg") << true;
        QTest::newRow("256 bytes") << QString(252, QLatin1Char('n')) + QStringLiteral(".jpg") << false;
        QTest::newRow("83 CJK characters") << QString(83, QChar(0x5199)) + QStringLiteral("_4x6.jpg") << false;
    }

    void printFileNamesUpToTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        const QString folder = path("limit");
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(quadrants(60, 40).save(path("limit-source.png")));
        const QString output = folder + QLatin1Char('/') + name;
        const PhotoItemCropResult result = CropTask::Run(input(path("limit-source.png"), output, QSize(60, 40)));
        QCOMPARE(result.Success, fits);
        QCOMPARE(int(result.Why), fits ? int(ZovCropResult::NoFailure) : int(ZovCropResult::NameTooLong));
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, fits ? QStringList{name} : QStringList());
        if (fits)
            QCOMPARE(QImage(output).size(), QSize(60, 40));
    }

    void unsafeNamesPrintLikeAnyOther()
    {
        const QString folder = path("unsafe");
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("x$(touch PWNED);`touch PWNED`'\"%d[0]:y");
        const QString source = folder + "/" + name + ".jpg";
        QVERIFY(writeOrientedJpeg(source, quadrants(240, 160), 6, m_dir.path()));
        const QString output = folder + "/" + name + "_4x6.jpg";
        PhotoItem item(source, false);
        item.SetProduct(Product(QSize(120, 80)));
        item.SetColorCorrections(plainColours());
        const PhotoItemCropResult result = cropThroughItem(item, output);
        QVERIFY(result.Success);
        QString why;
        QVERIFY2(isUprightQuadrants(QImage(output), &why), qPrintable(why));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        QVERIFY(!QFileInfo::exists(folder + "/PWNED"));
        QVERIFY(!QFileInfo::exists(QDir::current().filePath("PWNED")));
    }
};

PHOTO_TEST_MAIN(TestCropTask)
#include "tst_app_croptask.moc"
