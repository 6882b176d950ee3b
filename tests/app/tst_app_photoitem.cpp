#include "PhotoItem.h"
#include "PhotoTestMain.h"
#include "PhotoTestSupport.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace PhotoTest;

namespace {

QImage solid(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(90, 120, 150));
    return image;
}

} // namespace

class TestPhotoItem : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // A loaded item of a file of the given size and orientation.
    PhotoItem *loadedItem(const QString &name, const QSize &size, int orientation = 0)
    {
        const QString file = path(name);
        if (!QFileInfo::exists(file) && !writeJpeg(file, solid(size.width(), size.height()), orientation, 50))
            return nullptr;
        auto *item = new PhotoItem(file, this);
        QSignalSpy loaded(item, &PhotoItem::thumbnailLoaded);
        if (!loaded.wait(ZOV_TEST_HANG_MS)) {
            delete item;
            return nullptr;
        }
        return item;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        if (imTool("identify").isEmpty())
            QSKIP("ImageMagick 6 is not installed");
    }

    void product()
    {
        QCOMPARE(Product().GetSize(), QSize(-1, -1));
        Product p(QSize(1844, 1216));
        QCOMPARE(p.GetSize(), QSize(1844, 1216));
        p.SetSize(QSize(1, 2));
        QCOMPARE(p.GetSize(), QSize(1, 2));
    }

    void thumbnails_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<QSize>("original");
        QTest::newRow("turned by EXIF") << QSize(4000, 3000) << 6 << QSize(600, 800) << QSize(3000, 4000);
        QTest::newRow("small enlarged") << QSize(400, 300) << 0 << QSize(800, 600) << QSize(400, 300);
        QTest::newRow("mirrored diagonal") << QSize(300, 400) << 5 << QSize(800, 600) << QSize(400, 300);
        QTest::newRow("upside down") << QSize(300, 400) << 3 << QSize(600, 800) << QSize(300, 400);
    }

    void thumbnails()
    {
        QFETCH(QSize, stored);
        QFETCH(int, orientation);
        const QString name = QString("thumb_%1x%2_%3.jpg").arg(stored.width()).arg(stored.height()).arg(orientation);
        PhotoItem *item = loadedItem(name, stored, orientation);
        QVERIFY(item);
        QVERIFY(item->IsLoaded());
        QTEST(item->GetThumbnail().size(), "thumbnail");
        QTEST(item->GetOriginalSize(), "original");
        QCOMPARE(item->Orientation(), orientation);
        delete item;
    }

    void thumbnailIsUpright()
    {
        const QString file = path("quadrants6.jpg");
        QVERIFY(writeOrientedJpeg(file, quadrants(400, 200), 6, m_dir.path()));
        auto *item = new PhotoItem(file, this);
        QSignalSpy loaded(item, &PhotoItem::thumbnailLoaded);
        QVERIFY(loaded.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(item->GetThumbnail().size(), QSize(800, 400));
        QString why;
        QVERIFY2(isUprightQuadrants(item->GetThumbnail(), &why), qPrintable(why));
        delete item;
    }

    void unreadableFileStillLoads()
    {
        QVERIFY(writeFile(path("text.jpg"), "not an image"));
        auto *item = new PhotoItem(path("text.jpg"), this);
        QSignalSpy loaded(item, &PhotoItem::thumbnailLoaded);
        QVERIFY(loaded.wait(ZOV_TEST_HANG_MS));
        QVERIFY(item->IsLoaded());
        QVERIFY(item->GetThumbnail().isNull());
        QVERIFY(!item->GetOriginalSize().isValid());
        delete item;
    }

    void productTakesTheImageOrientation_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("product");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("cropped");
        QTest::newRow("portrait image") << QSize(200, 300) << 0 << QSize(1800, 1200) << QSize(1200, 1800)
                                        << QSize(1200, 1800);
        QTest::newRow("landscape image") << QSize(300, 200) << 0 << QSize(1200, 1800) << QSize(1800, 1200)
                                         << QSize(1800, 1200);
        QTest::newRow("square image") << QSize(200, 200) << 0 << QSize(1800, 1200) << QSize(1800, 1200)
                                      << QSize(1800, 1200);
        // The orientation is not known before the crop: the product follows
        // the stored image, and the crop turns it to the upright one.
        QTest::newRow("stored landscape, turned portrait") << QSize(300, 200) << 6 << QSize(1800, 1200)
                                                           << QSize(1800, 1200) << QSize(1200, 1800);
    }

    void productTakesTheImageOrientation()
    {
        QFETCH(QSize, image);
        QFETCH(int, orientation);
        QFETCH(QSize, product);
        const QString file = path(QString("p_%1x%2_%3.jpg").arg(image.width()).arg(image.height()).arg(orientation));
        QVERIFY(writeJpeg(file, solid(image.width(), image.height()), orientation, 50));
        // Without thumbnail: nothing is read on this (the GUI) thread; the
        // crop task reads the orientation on its worker.
        PhotoItem item(file, false);
        QCOMPARE(item.Orientation(), 0);
        QSignalSpy rect(&item, &PhotoItem::cropRectChanged);
        item.SetProduct(Product(product));
        QTEST(item.GetProduct().GetSize(), "stored");
        // Not loaded: no crop rectangle yet.
        QCOMPARE(rect.count(), 0);
        QVERIFY(item.GetCropRect().isNull());
        // An invalid product leaves the previous one.
        item.SetProduct(Product());
        QTEST(item.GetProduct().GetSize(), "stored");

        QSignalSpy cropped(&item, &PhotoItem::imageCropped);
        const QString out = path(QString("p_%1x%2_%3_out.jpg").arg(image.width()).arg(image.height()).arg(orientation));
        item.CropImage(out, QString());
        QVERIFY(cropped.wait(ZOV_TEST_HANG_MS));
        QVERIFY(cropped.at(0).at(0).toBool());
        QTEST(cropped.at(0).at(2).toSize(), "cropped");
        QTEST(QImage(out).size(), "cropped");
    }

    void cropRectangleOnLoad_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("product");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("same ratio") << QSize(3000, 2000) << QSize(1200, 1800) << QRect(0, 0, 3000, 2000);
        QTest::newRow("square image") << QSize(2000, 2000) << QSize(1800, 1200) << QRect(0, 333, 2000, 1333);
    }

    void cropRectangleOnLoad()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, product);
        const QString file = path(QString("r_%1x%2.jpg").arg(image.width()).arg(image.height()));
        QVERIFY(writeJpeg(file, solid(image.width(), image.height()), 0, 30));
        auto *item = new PhotoItem(file, this);
        // Set before the thumbnail arrives: the rectangle follows on load,
        // announced before the thumbnail.
        item->SetProduct(Product(product));
        QStringList order;
        connect(item, &PhotoItem::cropRectChanged, this, [&order] { order << "rect"; });
        connect(item, &PhotoItem::thumbnailLoaded, this, [&order] { order << "thumbnail"; });
        QSignalSpy loaded(item, &PhotoItem::thumbnailLoaded);
        QVERIFY(loaded.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(order, (QStringList{ "rect", "thumbnail" }));
        QTEST(item->GetCropRect(), "rect");

        // A rectangle chosen by hand is replaced by the next product.
        item->SetCropRect(QRect(1, 2, 3, 4));
        item->SetIsManualCropped(true);
        item->SetProduct(Product(product));
        QTEST(item->GetCropRect(), "rect");
        QVERIFY(item->IsManualCropped());

        // The same rectangle again is still announced.
        QSignalSpy rect(item, &PhotoItem::cropRectChanged);
        item->SetCropRect(item->GetCropRect());
        QCOMPARE(rect.count(), 1);
        delete item;
    }

    void eachCropReportsOnce()
    {
        const QString file = path("crop.jpg");
        QVERIFY(writeJpeg(file, quadrants(90, 60)));
        PhotoItem item(file, false);
        item.SetProduct(Product(QSize(60, 40)));
        ColorCorrections plain;
        plain.UseAutoCorrection = false;
        item.SetColorCorrections(plain);
        QSignalSpy cropped(&item, &PhotoItem::imageCropped);

        // A second crop started while the first runs replaces it.
        item.CropImage(path("first.jpg"), QString());
        item.CropImage(path("second.jpg"), QString());
        QVERIFY(cropped.wait(ZOV_TEST_HANG_MS));
        QTest::qWait(300);
        QCOMPARE(cropped.count(), 1);
        QCOMPARE(cropped.at(0).at(0).toBool(), true);
        QCOMPARE(cropped.at(0).at(1).toString(), file);
        QCOMPARE(cropped.at(0).at(2).toSize(), QSize(60, 40));
        QVERIFY(QFileInfo::exists(path("second.jpg")));

        // Cropped again later: one more report, not two.
        item.CropImage(path("third.jpg"), QString());
        QVERIFY(cropped.wait(ZOV_TEST_HANG_MS));
        QTest::qWait(200);
        QCOMPARE(cropped.count(), 2);
    }

    void rotationOfAFile()
    {
        const struct { int orientation; int degrees; } cases[] = { { 1, 0 }, { 3, 180 }, { 6, 90 }, { 8, 270 },
                                                                     { 2, 0 } };
        for (const auto &c : cases) {
            const QString file = path(QString("rot%1.jpg").arg(c.orientation));
            QVERIFY(writeJpeg(file, solid(8, 8), c.orientation));
            QCOMPARE(PhotoItem::getRotation(file), c.degrees);
        }
    }
};

PHOTO_TEST_MAIN(TestPhotoItem)
#include "tst_app_photoitem.moc"
