// End to end on an emulated station: a colour correction changed through
// the colour tab (as the options dialog builds it) changes the next page
// the emulated printer receives.

#include "ColorSettingTab.h"
#include "ColoredSlider.h"
#include "SettingTabFactory.h"
#include "StationTestSupport.h"
#include "TabTestSupport.h"

#include <QBuffer>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <memory>

using namespace StationTest;
using namespace TabTest;

namespace {

struct Mean
{
    double r = 0, g = 0, b = 0;
};

// The mean colour of the middle half of the printed (not white) area.
Mean printedMean(const QImage &page)
{
    const QRect area = printedArea(page, 4);
    Mean m;
    if (!area.isValid())
        return m;
    const QRect middle = area.adjusted(area.width() / 4, area.height() / 4, -area.width() / 4, -area.height() / 4);
    int n = 0;
    for (int y = middle.top(); y <= middle.bottom(); y += 3) {
        for (int x = middle.left(); x <= middle.right(); x += 3) {
            const QRgb p = page.pixel(x, y);
            m.r += qRed(p);
            m.g += qGreen(p);
            m.b += qBlue(p);
            ++n;
        }
    }
    m.r /= n;
    m.g /= n;
    m.b /= n;
    return m;
}

} // namespace

class TestColorStation : public QObject
{
    Q_OBJECT

private:
    LMApplication *m_app = LMApplication::getLMApplication();
    QTemporaryDir m_program;
    QTemporaryDir m_scratch;
    int m_vt15 = -1;

    QString sizeFolder() const { return QDir(m_app->DefaultLMDirectory()).filePath(QStringLiteral("4x6")); }

    // Drops a plain grey photo and returns the page it comes out as.
    QImage printGreyPhoto(const QString &name)
    {
        zovemu_pages_clear(0);
        QImage photo(1500, 1000, QImage::Format_RGB32);
        photo.fill(QColor(128, 128, 128));
        if (!writeJpegWhole(QDir(sizeFolder()).filePath(name + QStringLiteral(".jpg")), photo, 95))
            return QImage();
        QElapsedTimer clock;
        clock.start();
        while (zovemu_page_count(m_vt15) < 1 && clock.elapsed() < ZOV_TEST_HANG_MS)
            QTest::qWait(50);
        // The page is complete once the road is quiet again.
        waitRoadQuiet(m_app);
        if (zovemu_page_count(m_vt15) != 1)
            return QImage();
        return readPage(m_vt15, 0, QDir(m_scratch.path()).filePath(name + QStringLiteral(".ppm")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_program.isValid());
        QVERIFY(m_scratch.isValid());
        QVERIFY(prepareProgramFolder(m_program.path()));
        m_vt15 = emulateOnePrinter("VT15", "151001", "MT00301");
        QVERIFY(m_vt15 > 0);

        QVERIFY(m_app->Initialize());
        SettingsModel *s = settings();
        s->SetLanguage(QStringLiteral("en_US"));
        s->SetMultiCutSecsTimeout(0);
        s->SetPrintsQuantity(1);
        s->SetArchiveImages(false);
        s->ResetColors();
        s->SetUseAutoCorrection(false);
        QVERIFY(repository()->SaveSettings(s));

        QVERIFY(m_app->StartBaseServices());
        quickenStation(m_app);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(sizeFolder()).isDir(), ZOV_TEST_HANG_MS);
    }

    void colourChangedInTheTabReachesTheNextPage()
    {
        const QImage before = printGreyPhoto(QStringLiteral("before"));
        QVERIFY(!before.isNull());
        const Mean plain = printedMean(before);
        QVERIFY2(qAbs(plain.r - plain.g) < 12 && qAbs(plain.r - plain.b) < 12,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(plain.r).arg(plain.g).arg(plain.b)));

        // The tab as the options dialog makes it; red offset +60, confirmed.
        std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(SettingTabFactory::Colors, {}));
        auto *colors = qobject_cast<ColorSettingTab *>(tab.get());
        QVERIFY(colors);
        QCOMPARE(colors->findChild<QComboBox *>(QStringLiteral("correctionTypeComboBox"))->currentData().toInt(),
                 int(ColorSettingTab::RGB));
        dragAndRelease(colors->findChild<ColoredSlider *>(QStringLiteral("redSlider"))->Slider(), 60);
        {
            Messages messages;
            QVERIFY(click(colors, QStringLiteral("confirmButton")));
            QCOMPARE(messages.texts(), QStringList{QStringLiteral("Settings saved")});
        }
        QCOMPARE(settings()->RGB().r, 60.0);
        QTRY_VERIFY_WITH_TIMEOUT(!colors->IsPreviewRunning(), ZOV_TEST_HANG_MS);
        tab.reset();

        const QImage after = printGreyPhoto(QStringLiteral("after"));
        QVERIFY(!after.isNull());
        const Mean red = printedMean(after);
        const QString values = QStringLiteral("before %1 %2 %3, after %4 %5 %6")
                                   .arg(plain.r).arg(plain.g).arg(plain.b).arg(red.r).arg(red.g).arg(red.b);
        qInfo("%s", qPrintable(values));
        QVERIFY2(red.r > plain.r + 30, qPrintable(values));
        QVERIFY2(qAbs(red.g - plain.g) < 12 && qAbs(red.b - plain.b) < 12, qPrintable(values));
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    LMApplication app(argc, argv);
    TestColorStation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_colors_station.moc"
