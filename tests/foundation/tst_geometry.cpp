/*
 * Checks the aspect-ratio helpers of SizeUtils and the DoubleSize, DoubleRect and DoublePoint
 * value types against fixed numbers. The cases cover fitting an aspect inside or around a bound,
 * centring the result in a rectangle, turning a size to another's orientation, comparing ratios,
 * scaling a rectangle from one space into another, and rotating it in quarter turns. Each
 * data-driven slot has a _data slot that fills a table row by row, and QTest runs the slot once
 * per row after QFETCH pulls that row's values. The toString specialisations let a failing
 * QCOMPARE print both values.
 */
#include "DoubleRect.h"
#include "SizeUtils.h"

#include <QtTest>

// These metatype declarations let the double types serve as column types for QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(DoubleSize)
Q_DECLARE_METATYPE(DoubleRect)

namespace QTest {
// QTest frees the returned text with delete[], which is why both specialisations return a qstrdup
// copy and not a pointer into a temporary.
template <> char *toString(const DoubleSize &s)
{
    return qstrdup(QByteArray("DoubleSize(%1 x %2)").replace("%1", QByteArray::number(s.width())).replace("%2", QByteArray::number(s.height())).constData());
}
template <> char *toString(const DoubleRect &r)
{
    return qstrdup(QStringLiteral("DoubleRect(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toUtf8().constData());
}
} // namespace QTest

class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void innerSize_data()
    {
        QTest::addColumn<DoubleSize>("aspect");
        QTest::addColumn<DoubleSize>("bounds");
        QTest::addColumn<DoubleSize>("expected");
        // Scaling 3x2 to the full 600 width gives 600x400, which fits under 600 high. Scaling it
        // to the full height would need 900 wide, which does not fit.
        QTest::newRow("landscape in square fills width") << DoubleSize(3, 2) << DoubleSize(600, 600) << DoubleSize(600, 400);
        QTest::newRow("portrait in square fills height") << DoubleSize(2, 3) << DoubleSize(600, 600) << DoubleSize(400, 600);
        // 4x2 and 400x200 have the same ratio, so either branch would give 400x200. The row pins
        // that the result comes out exact.
        QTest::newRow("equal ratios take the width branch") << DoubleSize(4, 2) << DoubleSize(400, 200) << DoubleSize(400, 200);
        QTest::newRow("enlarges a small aspect") << DoubleSize(30, 20) << DoubleSize(900, 900) << DoubleSize(900, 600);
        // An aspect with a zero side gives 0x0 rather than filling the bounds. DoubleSize(0, 5)
        // takes this path too, even though it is not isEmpty().
        QTest::newRow("empty aspect") << DoubleSize(0, 0) << DoubleSize(600, 600) << DoubleSize(0, 0);
        QTest::newRow("aspect of width 0") << DoubleSize(0, 5) << DoubleSize(600, 600) << DoubleSize(0, 0);
    }
    void innerSize()
    {
        QFETCH(DoubleSize, aspect);
        QFETCH(DoubleSize, bounds);
        QFETCH(DoubleSize, expected);
        QCOMPARE(SizeUtils::GetInnerSize(aspect, bounds), expected);
    }

    void outerSize_data()
    {
        QTest::addColumn<DoubleSize>("aspect");
        QTest::addColumn<DoubleSize>("bounds");
        QTest::addColumn<DoubleSize>("expected");
        // The outer size is the aspect-shaped size that covers the bounds. 3x2 must reach 600
        // high, which gives 900x600 and overhangs the width.
        QTest::newRow("landscape over square fills height") << DoubleSize(3, 2) << DoubleSize(600, 600) << DoubleSize(900, 600);
        QTest::newRow("portrait over square fills width") << DoubleSize(2, 3) << DoubleSize(600, 600) << DoubleSize(600, 900);
        QTest::newRow("equal ratios") << DoubleSize(4, 2) << DoubleSize(400, 200) << DoubleSize(400, 200);
    }
    void outerSize()
    {
        QFETCH(DoubleSize, aspect);
        QFETCH(DoubleSize, bounds);
        QFETCH(DoubleSize, expected);
        QCOMPARE(SizeUtils::GetOuterSize(aspect, bounds), expected);
    }

    void centredRects()
    {
        // The box is fitted with 600x400 and centred vertically: y = 20 + (600 - 400) / 2 = 120,
        // and x stays 10.
        QCOMPARE(SizeUtils::GetInnerRect(DoubleRect(10, 20, 600, 600), DoubleSize(3, 2)), DoubleRect(10, 120, 600, 400));
        // The covering 900x600 is centred, so x = 10 + (600 - 900) / 2 = -140. The result may
        // stick out past the box.
        QCOMPARE(SizeUtils::GetOuterRect(DoubleRect(10, 20, 600, 600), DoubleSize(3, 2)), DoubleRect(-140, 20, 900, 600));
        // With orientation adjustment, a portrait aspect in a landscape box is turned first.
        QCOMPARE(SizeUtils::GetInnerRect(DoubleRect(0, 0, 300, 200), DoubleSize(2, 3), true), DoubleRect(0, 0, 300, 200));
        // Without the turn, 2x3 is bounded by the height 200. The width is then 200 / 1.5 ≈ 133.3,
        // and x = 150 - 66.7 centres it.
        QCOMPARE(SizeUtils::GetInnerRect(DoubleRect(0, 0, 300, 200), DoubleSize(2, 3), false),
                 DoubleRect(300.0 / 2 - (200.0 / 1.5) / 2, 0, 200.0 / 1.5, 200));
    }

    void adjustedSize_data()
    {
        QTest::addColumn<DoubleSize>("size");
        QTest::addColumn<DoubleSize>("reference");
        QTest::addColumn<DoubleSize>("expected");
        // The size is swapped to match the reference's orientation: 6x4 is landscape and 2x3 is
        // portrait, so 6x4 becomes 4x6.
        QTest::newRow("landscape to portrait") << DoubleSize(6, 4) << DoubleSize(2, 3) << DoubleSize(4, 6);
        QTest::newRow("portrait to landscape") << DoubleSize(4, 6) << DoubleSize(3, 2) << DoubleSize(6, 4);
        // A square on either side counts as already matching, so nothing is swapped.
        QTest::newRow("square size never turns") << DoubleSize(5, 5) << DoubleSize(2, 3) << DoubleSize(5, 5);
        QTest::newRow("square reference never turns") << DoubleSize(6, 4) << DoubleSize(5, 5) << DoubleSize(6, 4);
        QTest::newRow("same orientation") << DoubleSize(6, 4) << DoubleSize(3, 2) << DoubleSize(6, 4);
    }
    void adjustedSize()
    {
        QFETCH(DoubleSize, size);
        QFETCH(DoubleSize, reference);
        QFETCH(DoubleSize, expected);
        QCOMPARE(SizeUtils::GetAdjustedSize(size, reference), expected);
    }

    void sameRatio_data()
    {
        QTest::addColumn<DoubleSize>("a");
        QTest::addColumn<DoubleSize>("b");
        QTest::addColumn<bool>("expected");
        // Ratios are compared whichever side is longer, so 4x6 and 6x4 match.
        QTest::newRow("orientation does not matter") << DoubleSize(4, 6) << DoubleSize(6, 4) << true;
        // Taking the ratio as shorter side over longer side, 2x3 gives 0.667 and 10x16 gives
        // 0.625, a gap of about 0.042. By the same measure 3x5 gives 0.6, a gap of about 0.067.
        QTest::newRow("within 0.05") << DoubleSize(2, 3) << DoubleSize(10, 16) << true;
        QTest::newRow("beyond 0.05") << DoubleSize(2, 3) << DoubleSize(3, 5) << false;
        QTest::newRow("square vs 4x6") << DoubleSize(5, 5) << DoubleSize(4, 6) << false;
        // A zero side on either size never counts as a matching ratio.
        QTest::newRow("empty size") << DoubleSize(0, 0) << DoubleSize(4, 6) << false;
        QTest::newRow("zero height") << DoubleSize(4, 6) << DoubleSize(4, 0) << false;
    }
    void sameRatio()
    {
        QFETCH(DoubleSize, a);
        QFETCH(DoubleSize, b);
        QFETCH(bool, expected);
        QCOMPARE(SizeUtils::HasSameRatio(a, b), expected);
    }

    void orientations()
    {
        // A square counts as horizontal, yet HaveSameOrientations treats it as matching both
        // portrait and landscape sizes.
        QVERIFY(SizeUtils::IsSizeHorizontal(DoubleSize(5, 5)));
        QVERIFY(SizeUtils::IsSizeHorizontal(DoubleSize(6, 4)));
        QVERIFY(!SizeUtils::IsSizeHorizontal(DoubleSize(4, 6)));
        QVERIFY(SizeUtils::HaveSameOrientations(DoubleSize(5, 5), DoubleSize(2, 3)));
        QVERIFY(SizeUtils::HaveSameOrientations(DoubleSize(5, 5), DoubleSize(3, 2)));
        QVERIFY(!SizeUtils::HaveSameOrientations(DoubleSize(2, 3), DoubleSize(3, 2)));
        QCOMPARE(SizeUtils::GetInvertedSize(DoubleSize(2, 3)), DoubleSize(3, 2));
        // Only the portrait size is swapped here; the landscape 3x2 comes back unchanged.
        QCOMPARE(SizeUtils::TransformToHorizontalSize(DoubleSize(2, 3)), DoubleSize(3, 2));
        QCOMPARE(SizeUtils::TransformToHorizontalSize(DoubleSize(3, 2)), DoubleSize(3, 2));
    }

    void reducedRect()
    {
        const DoubleRect rect(100, 50, 200, 100);
        const DoubleSize source(1000, 500);
        // Scaling the 1000x500 source to 500x250 halves every coordinate, so (100,50,200,100)
        // becomes (50,25,100,50).
        QCOMPARE(SizeUtils::GetReducedRect(source, rect, DoubleSize(500, 250)), DoubleRect(50, 25, 100, 50));
        // When the target is a rectangle, its origin is added to the scaled result: (50,25) +
        // (10,20) = (60,45).
        QCOMPARE(SizeUtils::GetReducedRect(source, rect, DoubleRect(10, 20, 500, 250)), DoubleRect(60, 45, 100, 50));
        // Each axis is scaled on its own: x by 500/1000 = 0.5 and y by 100/500 = 0.2. So y 50
        // becomes 10 and height 100 becomes 20.
        QCOMPARE(SizeUtils::GetReducedRect(source, rect, DoubleSize(500, 100)), DoubleRect(50, 10, 100, 20));
        // Only the sizes of source and target count, not their origins.
        QCOMPARE(SizeUtils::GetReducedRect(DoubleRect(7, 7, 1000, 500), DoubleRect(30, 40, 500, 250), rect, false),
                 DoubleRect(50, 25, 100, 50));
        // With adjust the target first takes the source's orientation: 250 x 500 becomes 500 x 250.
        QCOMPARE(SizeUtils::GetReducedRect(DoubleRect(0, 0, 1000, 500), DoubleRect(0, 0, 250, 500), rect, true),
                 DoubleRect(50, 25, 100, 50));
    }

    void rotatedRect()
    {
        // A 10 x 20 box at (1, 2) inside 100 x 50, turned clockwise once: space 50 x 100.
        const DoubleRect rect(1, 2, 10, 20);
        const DoubleSize space(100, 50);
        // After a clockwise quarter turn, the new x is the old bottom edge measured from the
        // bottom: 50 - (2 + 20) = 28. The new y is the old x, 1, and width and height swap.
        QCOMPARE(SizeUtils::GetRotatedRect(rect, space, 90), DoubleRect(28, 1, 20, 10));
        // A half turn mirrors both axes: x = 100 - (1 + 10) = 89 and y = 50 - (2 + 20) = 28. The
        // size is unchanged.
        QCOMPARE(SizeUtils::GetRotatedRect(rect, space, 180), DoubleRect(89, 28, 10, 20));
        // -90 must land where 270 does, and a full 360 must give the rectangle back unchanged.
        QCOMPARE(SizeUtils::GetRotatedRect(rect, space, -90), SizeUtils::GetRotatedRect(rect, space, 270));
        QCOMPARE(SizeUtils::GetRotatedRect(rect, space, 360), rect);
    }

    void conversionsTruncate()
    {
        // Conversions to Qt's integer types truncate toward zero rather than round: 99.99 becomes
        // 99, 0.4 becomes 0 and -3.7 becomes -3.
        QCOMPARE(DoubleRect(10.9, 20.5, 99.99, 0.4).toRect(), QRect(10, 20, 99, 0));
        QCOMPARE(DoubleSize(-3.7, 10.9).toQSize(), QSize(-3, 10));
        QCOMPARE(DoublePoint(-3.7, 10.9).toQPoint(), QPoint(-3, 10));
        QCOMPARE(DoubleRect(QRect(1, 2, 3, 4)), DoubleRect(1, 2, 3, 4));
        QCOMPARE(DoubleRect(DoublePoint(1, 2), DoubleSize(3, 4)), DoubleRect(1, 2, 3, 4));
    }

    void emptiness()
    {
        // DoubleSize(0, 5) is not empty although one side is zero. DoubleRect(1, 0, 0, 0) is not
        // empty although it has no area.
        QVERIFY(DoubleSize().isEmpty());
        QVERIFY(!DoubleSize(0, 5).isEmpty());
        QVERIFY(DoubleRect().isEmpty());
        QVERIFY(!DoubleRect(1, 0, 0, 0).isEmpty());
    }
};

// QTEST_APPLESS_MAIN creates no application object, since these tests need no event loop or
// widgets.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
