#include "BorderModel.h"
#include "ImagingUtils.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

class TestFrameHole : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Opaque white image with the given pixels set to their alpha values.
    QString makeFrame(const QString &name, QSize size, const QList<QPair<QRect, int>> &areas)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(qRgba(255, 255, 255, 255));
        for (const auto &area : areas) {
            for (int y = area.first.top(); y <= area.first.bottom(); ++y)
                for (int x = area.first.left(); x <= area.first.right(); ++x)
                    image.setPixel(x, y, qRgba(10, 20, 30, area.second));
        }
        const QString path = m_dir.filePath(name);
        if (!image.save(path, "PNG"))
            return QString();
        return path;
    }

private slots:
    void borderDefaults()
    {
        BorderModel b("Gold");
        QCOMPARE(b.Name(), QString("Gold"));
        QCOMPARE(b.IsEnabled(), false);
        QCOMPARE(b.IsPartialMattePattern(), false);
        QCOMPARE(b.HorizontalImagePath(), QString());
        QCOMPARE(b.HorizontalImageWidth(), -1);
        QCOMPARE(b.HorizontalImageHeight(), -1);
        QCOMPARE(b.HorizontalImageHole(), QRect(0, 0, 0, 0));
        QCOMPARE(b.VerticalImagePath(), QString());
        QCOMPARE(b.VerticalImageWidth(), -1);
        QCOMPARE(b.VerticalImageHeight(), -1);
        QCOMPARE(b.VerticalImageHole(), QRect(0, 0, 0, 0));
        QCOMPARE(b.parent(), nullptr);
    }

    void holeDetection_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("transparent block") << QSize(100, 80) << QRect(10, 20, 50, 50) << 0 << 255
                                           << QRect(10, 20, 50, 50);
        QTest::newRow("alpha 254 counts at 255") << QSize(40, 30) << QRect(3, 4, 5, 6) << 254 << 255
                                                 << QRect(3, 4, 5, 6);
        QTest::newRow("alpha at threshold does not count") << QSize(40, 30) << QRect(3, 4, 5, 6) << 128 << 128
                                                           << QRect();
        QTest::newRow("everything transparent") << QSize(20, 10) << QRect(0, 0, 20, 10) << 0 << 255
                                                << QRect(0, 0, 20, 10);
        QTest::newRow("one column only") << QSize(20, 10) << QRect(5, 0, 1, 10) << 0 << 255 << QRect();
        QTest::newRow("one row only") << QSize(20, 10) << QRect(0, 5, 20, 1) << 0 << 255 << QRect();
        QTest::newRow("fully opaque") << QSize(20, 10) << QRect() << 0 << 255 << QRect();
        QTest::newRow("corner to corner") << QSize(9, 7) << QRect(0, 0, 9, 7) << 100 << 101 << QRect(0, 0, 9, 7);
    }

    void holeDetection()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(int, alpha);
        QFETCH(int, threshold);
        QFETCH(QRect, expected);
        QList<QPair<QRect, int>> areas;
        if (area.isValid())
            areas.append({ area, alpha });
        const QString path = makeFrame(QTest::currentDataTag() + QString(".png"), size, areas);
        QVERIFY(!path.isEmpty());
        const QRect hole = ImagingUtils::GetImagePositionInsideFrame(path, threshold);
        QCOMPARE(hole, expected.isValid() ? expected : QRect(0, 0, 0, 0));
    }

    void scatteredPixelsGiveTheirBoundingBox()
    {
        const QString path = makeFrame("scattered.png", QSize(50, 50),
                                       { { QRect(7, 30, 1, 1), 0 }, { QRect(40, 2, 1, 1), 200 } });
        QCOMPARE(ImagingUtils::GetImagePositionInsideFrame(path, 255), QRect(7, 2, 34, 29));
        QCOMPARE(ImagingUtils::GetImagePositionInsideFrame(path, 150), QRect(0, 0, 0, 0)); // one pixel only
    }

    void contentDecidesTheFormat()
    {
        const QString png = makeFrame("frame.png", QSize(30, 20), { { QRect(2, 3, 4, 5), 0 } });
        const QString renamed = m_dir.filePath("frame.jpg");
        QVERIFY(QFile::copy(png, renamed));
        QCOMPARE(ImagingUtils::GetImagePositionInsideFrame(renamed, 255), QRect(2, 3, 4, 5));
    }

    void unreadableImagesGiveNullRect()
    {
        QCOMPARE(ImagingUtils::GetImagePositionInsideFrame(m_dir.filePath("missing.png"), 255), QRect(0, 0, 0, 0));
        QFile junk(m_dir.filePath("junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image");
        junk.close();
        QCOMPARE(ImagingUtils::GetImagePositionInsideFrame(junk.fileName(), 255), QRect(0, 0, 0, 0));
    }
};

QTEST_GUILESS_MAIN(TestFrameHole)
#include "tst_FrameHole.moc"
