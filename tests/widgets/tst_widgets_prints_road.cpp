// Printing by hand end to end, on an emulated printer (linked in place of
// libusb): two photos imported through the prints tab, one of them cropped
// by hand in the crop dialog, Print, and the two pages the printer receives
// show each photo with its crop.

#include "CropDialog.h"
#include "CropScene.h"
#include "FileDialogHelper.h"
#include "LMRepository.h"
#include "PrintsTestSupport.h"
#include "QMessageBoxHelper.h"
#include "SettingsModel.h"
#include "StationTestSupport.h"
#include "ZovPrinter.h"

#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace prints_test;
using namespace StationTest;

namespace {

// Builds the file name from the printer and page numbers (printer 3, page 1 gives page-3-1.ppm)
// inside folder, and hands that path to readPage along with the same two numbers.
QImage pageImage(int printer, int index, const QString &folder)
{
    return readPage(printer, index, QDir(folder).filePath(QStringLiteral("page-%1-%2.ppm").arg(printer).arg(index)));
}

// Empty when the printed area, scaled down, matches the expected picture in
// every cell away from a colour edge; otherwise the first difference.
QString compareDownscaled(const QImage &page, const QRect &area, const QImage &expected, int cols, int rows)
{
    // The printed area is cut out and smoothly scaled to the cols by rows grid, so each cell holds
    // the average colour of its region, the same way want is made from the expected picture.
    const QImage got = page.copy(area).scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage want = expected.scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // sharp samples single pixels instead of averaging. Where the averaged and the sampled cell
    // differ by more than 8, the cell straddles a colour edge of the expected picture, and a crop
    // off by a few pixels would swing it, so that cell is skipped.
    const QImage sharp = expected.scaled(cols, rows, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            if (colourDistance(want.pixelColor(x, y), sharp.pixelColor(x, y)) > 8)
                continue;
            const int d = colourDistance(got.pixelColor(x, y), want.pixelColor(x, y));
            // A cell fails only when it is more than 48 away from the expected average. The scan
            // stops at the first such cell and reports its grid coordinates and both colours.
            if (d > 48)
                return QStringLiteral("cell %1,%2: got %3 want %4").arg(x).arg(y).arg(got.pixelColor(x, y).name(),
                                                                                  want.pixelColor(x, y).name());
        }
    }
    // Every compared cell was within tolerance. Callers treat the empty string as a match.
    return QString();
}

// Press and move carry the left button as held and the release carries none, so the scene sees one
// left-button drag. sendEvent delivers synchronously, so the scene has handled each event before
// the next is built.
void sendSceneMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &position)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(position);
    event.setButton(Qt::LeftButton);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton));
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

class TestPrintsRoad : public QObject
{
    Q_OBJECT

public:
    explicit TestPrintsRoad(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    // m_program is filled by prepareProgramFolder. m_scratch holds the source pictures, and
    // pageImage names its page files there.
    QTemporaryDir m_program;
    QTemporaryDir m_scratch;
    // Handle returned by emulateOnePrinter. It stays -1 until initTestCase, which requires it to
    // be positive.
    int m_vt15 = -1;
    // Every message box shown after initTestCase is appended here by the recorder, and the print
    // test expects exactly one.
    QList<QMessageBoxHelper::Request> m_alerts;

    // Linear search by serial number. It returns nullptr while the printer has not yet appeared,
    // which the QTRY wait in initTestCase polls through.
    ZovPrinter *printer(const QString &serial) const
    {
        for (ZovPrinter *p : m_app->GetZovManager()->GetPrinters()) {
            if (p->SerialNumber() == serial)
                return p;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        quietDebugLines();
        QVERIFY(m_program.isValid() && m_scratch.isValid());
        QVERIFY(prepareProgramFolder(m_program.path()));
        // 6x4 media: one 4x6 print per page.
        m_vt15 = emulateOnePrinter("VT15", "151001", "MT00301");
        QVERIFY(m_vt15 > 0);

        // Settings are changed and saved between Initialize and StartBaseServices. One print per
        // photo is what lets the test expect exactly two pages for two photos.
        QVERIFY(m_app->Initialize());
        SettingsModel *s = m_app->GetRepository()->GetSettings();
        s->SetLanguage(QStringLiteral("en_US"));
        s->SetRegion(QStringLiteral("Europe"));
        s->SetPrintsQuantity(1);
        QVERIFY(m_app->GetRepository()->SaveSettings(s));
        QVERIFY(m_app->StartBaseServices());
        quickenStation(m_app);
        // Waits for the serial given to emulateOnePrinter to show up among the manager's printers
        // and to be out of error. Both calls go through the linear search, and it may still be
        // null on early polls.
        QTRY_VERIFY_WITH_TIMEOUT(printer(QStringLiteral("151001")) && !printer(QStringLiteral("151001"))->IsInError(), ZOV_TEST_HANG_MS);
        // The recorder is installed only after startup, so m_alerts holds only the boxes raised by
        // the test itself.
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts));
    }

    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        FileDialogHelper::SetResponder(nullptr);
    }

    void twoImportedPhotosPrintWithTheirCrops()
    {
        // One 1500 by 1000 picture is written twice, as JPEG and as PNG. Each crop can then be
        // checked against the same pixels.
        const QImage upright = quadrants(1500, 1000);
        const QString automatic = writePicture(m_scratch.path(), QStringLiteral("automatic.jpg"), upright);
        const QString byHand = writePicture(m_scratch.path(), QStringLiteral("byhand.png"), upright);
        QVERIFY(!automatic.isEmpty() && !byHand.isEmpty());

        PrintsSettingTab tab({});
        tab.resize(1000, 560);
        tab.show();
        QList<FileDialogHelper::Request> asked;
        // The recorder answers the import dialog with both paths in this order, so item 0 is the
        // automatically cropped JPEG and item 1 the PNG cropped by hand.
        FileDialogHelper::SetResponder(FileDialogHelper::Recorder(&asked, {automatic, byHand}));
        tab.findChild<QPushButton *>(QStringLiteral("importButton"))->click();
        FileDialogHelper::SetResponder(nullptr);
        QCOMPARE(tab.PhotoItems().size(), 2);
        QVERIFY(waitLoaded(tab.PhotoItems()));
        QRadioButton *size = sizeButton(&tab, ZovEnums::CSP_6x4);
        QVERIFY(size);
        size->click();

        // The second photo: the frame made smaller from its top left corner
        // in the crop dialog, then saved.
        PhotoItem *manual = tab.PhotoItems().at(1);
        {
            CropDialog dialog(manual, &tab);
            dialog.show();
            QTRY_VERIFY_WITH_TIMEOUT(dialog.Scene()->IsInitialized(), ZOV_TEST_HANG_MS);
            const QRect frame = dialog.Scene()->CropRect();
            // Pressing 5,5 inside the frame's top left corner and dragging by 300 by 200 scene
            // units moves that corner inward. The check after saving requires an x past 200 and a
            // width under 1000.
            sendSceneMouse(dialog.Scene(), QEvent::GraphicsSceneMousePress, frame.topLeft() + QPointF(5, 5));
            sendSceneMouse(dialog.Scene(), QEvent::GraphicsSceneMouseMove, frame.topLeft() + QPointF(305, 205));
            sendSceneMouse(dialog.Scene(), QEvent::GraphicsSceneMouseRelease, frame.topLeft() + QPointF(305, 205));
            QVERIFY(dialog.Scene()->IsCropChanged());
            dialog.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
        }
        // The dialog was destroyed at the end of the block, so the crop is read back from the
        // photo item itself.
        QVERIFY(manual->IsManualCropped());
        const QRect handCrop = manual->GetCropRect();
        QVERIFY2(handCrop.width() < 1000 && handCrop.x() > 200, qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                               .arg(handCrop.x()).arg(handCrop.y())
                                                                               .arg(handCrop.width()).arg(handCrop.height())));
        const QRect autoCrop = tab.PhotoItems().at(0)->GetCropRect();

        tab.triggerPrintButtonClick();
        QVERIFY(waitRunEnd(&tab));
        QCOMPARE(m_alerts.size(), 1);
        QCOMPARE(m_alerts.first().text, QStringLiteral("Images sent to print queue"));
        // A page is whole once its START has arrived; the second may still
        // be taking its planes when it is counted.
        const auto started = [this](int page) {
            zovemu_page info;
            return zovemu_page_get(m_vt15, page, &info) == 0 && info.started;
        };
        QTRY_VERIFY_WITH_TIMEOUT(zovemu_page_count(m_vt15) == 2 && started(0) && started(1), ZOV_TEST_HANG_MS);

        // Each page shows one of the two crops; both crops are printed.
        QList<QImage> expected{upright.copy(autoCrop), upright.copy(handCrop)};
        // Pages may arrive in either order, so each page is tested against both crops. found
        // records which crops were matched on some page.
        QList<bool> found{false, false};
        for (int page = 0; page < 2; ++page) {
            zovemu_page info;
            QCOMPARE(zovemu_page_get(m_vt15, page, &info), 0);
            QVERIFY2(info.ok, info.error);
            const QImage image = pageImage(m_vt15, page, m_scratch.path());
            QVERIFY(!image.isNull());
            const QRect area = printedArea(image, 2);
            QVERIFY(area.isValid());
            QStringList differences;
            for (int i = 0; i < 2; ++i) {
                // The 24 by 16 grid keeps the 3:2 shape of the source picture. A page passes if at
                // least one of the two comparisons returned empty.
                const QString difference = compareDownscaled(image, area, expected.at(i), 24, 16);
                if (difference.isEmpty())
                    found[i] = true;
                differences << difference;
            }
            QVERIFY2(differences.contains(QString()), qPrintable(differences.join(QStringLiteral(" / "))));
        }
        // Both flags set means the two pages are not the same crop printed twice.
        QVERIFY(found.at(0) && found.at(1));
        // The sources are left where they were.
        QVERIFY(QFile::exists(automatic) && QFile::exists(byHand));
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    // XDG_DATA_HOME points into a temporary folder before the application is built. data is
    // declared first, so it outlives both app and the test run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LMApplication app(argc, argv);
    TestPrintsRoad test(&app);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_prints_road.moc"
