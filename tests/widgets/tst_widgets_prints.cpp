// Printing by hand, offscreen: the print checks, the size list, runs of real
// crops into the print queue (held, not sent), the tiles' click timing, the
// crop scene's drags, the crop dialog's Save and Back, the flow layout.

#include "CropDialog.h"
#include "CropScene.h"
#include "FileDialogHelper.h"
#include "FlowLayout.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "PreparedFileRecord.h"
#include "PrintsTestSupport.h"
#include "Product.h"
#include "QMessageBoxHelper.h"
#include "Repository.h"
#include "SettingTabFactory.h"
#include "SettingsModel.h"
#include "WidgetsHelper.h"
#include "ZovImageCropper.h"
#include "ZovManager.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"
#ifdef ZOV_BENCH
#include "BenchFigure.h"
#endif

#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using E = ZovEnums;
using namespace prints_test;

namespace {

// Sends one mouse event to the scene at a scene position.
void sendSceneMouse(QGraphicsScene *scene, QEvent::Type type, const QPointF &position,
                    Qt::MouseButton button = Qt::LeftButton)
{
    // The event is built on the stack and handed straight to the scene, so no view or window has
    // to be shown for a crop-scene test.
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(position);
    event.setButton(button);
    // A press or move reports the pressed button as held. A release reports no button held, as a
    // real mouse does once it is let go.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    // sendEvent is synchronous: the scene has handled the event when this returns, so a test can
    // read the crop right after calling drag.
    QCoreApplication::sendEvent(scene, &event);
}

// One press, one move straight to the target, then the release at that same point. The scene sees
// the whole drag as a single jump, which is what the clamping rows in the drag data rely on.
void drag(QGraphicsScene *scene, const QPointF &from, const QPointF &to, Qt::MouseButton button = Qt::LeftButton)
{
    sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, from, button);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, to, button);
    sendSceneMouse(scene, QEvent::GraphicsSceneMouseRelease, to, button);
}

} // namespace

// One object runs every test against the one LMApplication that main builds. The printers, the
// print queue and the settings therefore carry over from test to test. That is why the run tests
// count only the jobs added after their own start, and set the quantity back to 1.
class TestPrints : public QObject
{
    Q_OBJECT

public:
    explicit TestPrints(LMApplication *app)
        : m_app(app)
    {
    }

private:
    // Not owned here: the application lives on main's stack and outlives this object.
    LMApplication *m_app;
    // The repository is created in this folder by initTestCase. Both temporary folders are removed
    // with this object.
    QTemporaryDir m_program;
    QTemporaryDir m_pictures;
    // Each setPrinters call replaces the whole scripted set of printers.
    ScriptedPrinters m_printers;
    // Counter behind serial(). It only grows, so no two tests share a printer serial.
    int m_serial = 0;
    // Every message box raised while the recorder is installed lands here instead of being shown.
    // It is cleared before each test function and data row, and again inside some tests.
    QList<QMessageBoxHelper::Request> m_alerts;

    SettingsModel *settings() const { return m_app->GetRepository()->GetSettings(); }
    ZovPrintQueue *queue() const { return m_app->GetPrintQueue(); }
    // Pre-increment, zero-padded to four decimal digits: the first call gives "P0001" and the
    // second gives "P0002".
    QString serial() { return QStringLiteral("P%1").arg(++m_serial, 4, 10, QLatin1Char('0')); }

    // Returns the scripted set's own result, so callers can wrap it in QVERIFY.
    bool setPrinters(const QList<ZovPrinterRecord> &records) { return m_printers.Set(records); }

    QString picture(const QString &name, int width = 600, int height = 400)
    {
        // Writes a picture of the given size, made by quadrants(), into the pictures folder under
        // the given name. The default is 600 by 400.
        return writePicture(m_pictures.path(), name, quadrants(width, height));
    }

    // A shown tab holding the files, each loaded (unless told not to wait).
    std::unique_ptr<PrintsSettingTab> makeTab(const QStringList &files, bool waitForLoad = true)
    {
        // Built with an empty list so that nothing is handed in at construction. The files go
        // through the private loadImportedFiles slot instead. That slot is invoked by name with
        // DirectConnection, so it has run before invokeMethod returns.
        auto tab = std::make_unique<PrintsSettingTab>(QStringList());
        tab->resize(1000, 560);
        tab->show();
        if (!files.isEmpty())
            QMetaObject::invokeMethod(tab.get(), "loadImportedFiles", Qt::DirectConnection, Q_ARG(QStringList, files));
        // A load that does not finish makes this return nullptr, which the caller's QVERIFY(tab)
        // then fails. With waitForLoad false, the tab comes back with its photos possibly still
        // loading.
        if (waitForLoad && !waitLoaded(tab->PhotoItems()))
            return nullptr;
        return tab;
    }

    // Texts of the recorded message boxes, in the order they were raised. Comparing against a
    // one-element list therefore also proves that no other box appeared.
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const auto &request : m_alerts)
            texts << request.text;
        return texts;
    }

private slots:
    // The order matters here. The repository is created in the temporary program folder before
    // Mapper and the application are initialised. The settings are only set after Initialize, once
    // the repository they live in is up.
    void initTestCase()
    {
        quietDebugLines();
        QVERIFY(m_program.isValid() && m_pictures.isValid());
        Repository::Create(m_program.path());
        Mapper::Initialize();
        QVERIFY(m_app->Initialize());
        settings()->SetLanguage(QStringLiteral("en_US"));
        settings()->SetRegion(QStringLiteral("Europe"));
        // One print per photo is the baseline. The tests that raise the quantity set it back to 1
        // afterwards.
        settings()->SetPrintsQuantity(1);

        // Nothing is sent: the jobs stay in the queue to be looked at.
        QVERIFY(m_printers.Start(m_app));
        // Alerts are recorded rather than shown, since offscreen nobody could answer them.
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts));
    }

    // Runs before every test function and before every data row.
    void init() { m_alerts.clear(); }

    // Both responders are removed, so neither keeps writing into lists that this object or a
    // finished test owned.
    void cleanupTestCase()
    {
        QMessageBoxHelper::SetResponder(nullptr);
        FileDialogHelper::SetResponder(nullptr);
    }

    // ---- The print checks ---------------------------------------------------------

    void printChecksGiveTheFirstMessageOrAStart_data()
    {
        // "printers" is a keyword. "6x8" is one KC printer for CSP_6x8. "empty" is the same
        // printer with 0 where the others pass 100. "gone" takes every printer away after the size
        // is chosen. "duplex" is a VT25DUP_DEF printer.
        QTest::addColumn<QString>("printers");
        // E::Null here means no size button is clicked.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("photos");
        QTest::addColumn<int>("deselected");
        // When true, a PoolBlocker keeps the photos from loading while the print button is
        // pressed.
        QTest::addColumn<bool>("loading");
        QTest::addColumn<QString>("message");
        // An empty expected message means the run must start instead of raising an alert.
        const QString start;
        QTest::newRow("no size") << "6x8" << int(E::Null) << 1 << 0 << false << "No format selected";
        // With several checks failing at once, each such row shows which one wins. With no size
        // and no photos, the format message comes first.
        QTest::newRow("no size, no photos") << "6x8" << int(E::Null) << 0 << 0 << false << "No format selected";
        QTest::newRow("no photos") << "6x8" << int(E::CSP_6x8) << 0 << 0 << false << "No photos selected";
        QTest::newRow("all deselected") << "6x8" << int(E::CSP_6x8) << 2 << 2 << false << "No photos selected";
        QTest::newRow("printer gone") << "gone" << int(E::CSP_6x8) << 1 << 0 << false
                                      << "No printers found for selected format";
        QTest::newRow("no media left") << "empty" << int(E::CSP_6x8) << 1 << 0 << false
                                       << QString::fromUtf8("Print can\u2019t be fulfilled because of less media panel");
        QTest::newRow("duplex, odd") << "duplex" << int(E::CSP_8x4D) << 3 << 0 << false
                                     << "For duplex formats you have to provide an even number of images";
        // An odd duplex count is reported ahead of photos that are still loading.
        QTest::newRow("duplex, odd, loading") << "duplex" << int(E::CSP_8x4D) << 3 << 0 << true
                                              << "For duplex formats you have to provide an even number of images";
        QTest::newRow("loading") << "6x8" << int(E::CSP_6x8) << 2 << 0 << true
                                 << "Please wait until all the images are completely loaded";
        // A deselected photo that is still loading still blocks the start.
        QTest::newRow("deselected photo loading") << "6x8" << int(E::CSP_6x8) << 2 << 1 << true
                                                  << "Please wait until all the images are completely loaded";
        // Two photos with one deselected: the run must start on the single selected photo, so the
        // status reads "Processing images... 1/1".
        QTest::newRow("start") << "6x8" << int(E::CSP_6x8) << 2 << 1 << false << start;
    }

    void printChecksGiveTheFirstMessageOrAStart()
    {
        QFETCH(QString, printers);
        QFETCH(int, size);
        QFETCH(int, photos);
        QFETCH(int, deselected);
        QFETCH(bool, loading);
        QFETCH(QString, message);

        // A duplex row needs the duplex printer, so that the CSP_8x4D button exists.
        if (printers == QLatin1String("duplex"))
            QVERIFY(setPrinters({record(serial(), E::VT25DUP_DEF, E::CSP_8x12)}));
        else
            QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8, printers == QLatin1String("empty") ? 0 : 100)}));
        QStringList files;
        for (int i = 0; i < photos; ++i)
            files << picture(QStringLiteral("check%1.jpg").arg(i));

        // Held only for the loading rows. Resetting it lets the workers run again.
        std::unique_ptr<PoolBlocker> blocker(loading ? new PoolBlocker : nullptr);
        auto tab = makeTab(files, !loading);
        QVERIFY(tab);
        if (size != E::Null) {
            QRadioButton *button = sizeButton(tab.get(), static_cast<E::ZovMediaSize>(size));
            QVERIFY(button);
            button->click();
            QCOMPARE(tab->SelectedPrintSize(), static_cast<E::ZovMediaSize>(size));
        }
        const QList<PhotoItemPreview *> previews = tab->Previews();
        QCOMPARE(previews.size(), photos);
        // Emitting clicked on a tile deselects it. The "all deselected" row shows that two such
        // clicks leave no photo to print.
        for (int i = 0; i < deselected; ++i)
            emit previews.at(i)->clicked(previews.at(i));
        // The printer is removed only after the size was chosen. The size button is still checked,
        // but no printer can take the job any more.
        if (printers == QLatin1String("gone"))
            QVERIFY(setPrinters({}));

        // Only the alerts raised by the print click count.
        m_alerts.clear();
        tab->triggerPrintButtonClick();
        auto *printButton = tab->findChild<QPushButton *>(QStringLiteral("printButton"));
        // A failed check must raise exactly that one alert, must not start processing, and must
        // leave Print usable. The blocker is released and the load awaited, so the test ends with
        // every photo loaded.
        if (!message.isEmpty()) {
            QCOMPARE(alertTexts(), QStringList{message});
            QVERIFY(!tab->IsProcessing());
            QVERIFY(printButton->isEnabled());
            blocker.reset();
            QVERIFY(waitLoaded(tab->PhotoItems()));
            return;
        }
        // A run that starts disables Print at once. Its status counts from 1 over the selected
        // photos only (photos minus deselected).
        QVERIFY(tab->IsProcessing());
        QVERIFY(!printButton->isEnabled());
        QCOMPARE(tab->findChild<QLabel *>(QStringLiteral("statusLabel"))->text(),
                 QStringLiteral("Processing images... 1/%1").arg(photos - deselected));
        // Print is enabled again only after the run ends and its one success alert is shown.
        QVERIFY(waitRunEnd(tab.get()));
        QCOMPARE(alertTexts(), QStringList{QStringLiteral("Images sent to print queue")});
        QVERIFY(printButton->isEnabled());
    }

    void theSizeListHoldsEverySizeOnceInEnumOrder()
    {
        // Two fresh printers of different models, each scripted with one size.
        const QString a = serial();
        const QString b = serial();
        QVERIFY(setPrinters({record(a, E::KC, E::CSP_6x8), record(b, E::KCB, E::CSP_8x12)}));
        // Every printer the manager knows counts, connected or not.
        QList<int> expected;
        QList<int> ofA;
        QList<int> ofB;
        // The expected list is the union of every size that any known printer supports, without
        // duplicates. Sorting it by enum value gives the order that the buttons must follow.
        for (ZovPrinter *printer : m_app->GetZovManager()->GetPrinters()) {
            for (E::ZovMediaSize size : printer->GetSupportedMediaSizes()) {
                if (!expected.contains(int(size)))
                    expected << int(size);
                if (printer->SerialNumber() == a)
                    ofA << int(size);
                if (printer->SerialNumber() == b)
                    ofB << int(size);
            }
        }
        std::sort(expected.begin(), expected.end());
        // The test proves the "once" part only if the two printers share at least one size.
        // Without a shared size no duplicate could arise.
        bool shared = false;
        for (int size : ofA)
            shared = shared || ofB.contains(size);
        QVERIFY2(shared, "the two printers are meant to share sizes");

        auto tab = makeTab({});
        QList<int> shown;
        // findChildren returns the buttons in creation order. Comparing against the sorted list
        // therefore checks that they were created in enum order. Each button carries its size as
        // an int in the zovMediaSize property, and none starts checked.
        for (QRadioButton *button : tab->findChildren<QRadioButton *>()) {
            shown << button->property("zovMediaSize").toInt();
            QCOMPARE(button->text(), E::ZovMediaSizeToString(static_cast<E::ZovMediaSize>(shown.last())));
            QVERIFY(!button->isChecked());
        }
        QCOMPARE(shown, expected);

        // Centimetres: the buttons are renamed in place, the checked one stays.
        QRadioButton *first = tab->findChildren<QRadioButton *>().first();
        // A checked button is needed to show that renaming keeps the check.
        first->click();
        const QString inches = first->text();
        settings()->SetMetrics(E::Cm);
        // The slot is called directly, because setting the metric alone does not tell the tab.
        tab->onSettingsChanged();
        QCOMPARE(first->text(), E::ZovMediaSizeToString(static_cast<E::ZovMediaSize>(shown.first()), E::Cm));
        QVERIFY(first->text() != inches);
        QVERIFY(first->isChecked());
        // Back to inches, since the settings outlive this test.
        settings()->SetMetrics(E::Inches);
    }

    // ---- Runs -------------------------------------------------------------------------

    void threePhotosTwiceOnAThreeUpSizeGiveEighteenSingleJobs()
    {
        // A fresh serial: the job count for this printer at the end then holds this test's jobs
        // only.
        const QString s = serial();
        QVERIFY(setPrinters({record(s, E::KCB, E::CSP_8x12)}));
        // The count of 18 is worked out from these settings: 3 photos times a quantity of 2 times
        // 3 prints per photo on the three-up size CSP_8x4x3. Each print becomes its own CSP_8x4
        // job.
        settings()->SetPrintsQuantity(2);
        // One of them a TIFF.
        const QStringList files{picture(QStringLiteral("three-a.jpg")), picture(QStringLiteral("three-b.png")),
                                picture(QStringLiteral("three-c.tif"))};
        auto tab = makeTab(files);
        QVERIFY(tab);
        // The last photo is the TIFF. A non-null thumbnail shows that it was decoded.
        QVERIFY(!tab->PhotoItems().last()->GetThumbnail().isNull());
        QRadioButton *button = sizeButton(tab.get(), E::CSP_8x4x3);
        QVERIFY(button);
        button->click();
        QSignalSpy closing(tab.get(), &ISettingTab::closeOptionsPopup);
        // The queue holds jobs from earlier tests, so only the jobs after this count are looked
        // at.
        const int before = int(queue()->Jobs().size());

        tab->triggerPrintButtonClick();
        QVERIFY(tab->IsProcessing());
        // While processing: the size holds and the dialog may not close.
        QVERIFY(!button->isEnabled());
        // Back during the run raises the wait alert. So does the canCloseOptions check below,
        // which gives two alerts in all. No close request is emitted.
        tab->findChild<QPushButton *>(QStringLiteral("backButton"))->click();
        QVERIFY(!tab->canCloseOptions());
        QCOMPARE(closing.count(), 0);
        QCOMPARE(alertTexts().count(QStringLiteral("Please wait until the images are sent to the print queue")), 2);
        m_alerts.clear();

        // Once the run ends, the options popup is asked to close exactly once.
        QVERIFY(waitRunEnd(tab.get()));
        settings()->SetPrintsQuantity(1);
        QCOMPARE(alertTexts(), QStringList{QStringLiteral("Images sent to print queue")});
        QCOMPARE(closing.count(), 1);
        // Each job is printed on the single size CSP_8x4 but remembers the three-up size that was
        // chosen.
        const QList<ZovPrintJob *> jobs = queue()->Jobs().mid(before);
        QCOMPARE(jobs.size(), 18);
        QSet<QString> images;
        for (ZovPrintJob *job : jobs) {
            QCOMPARE(job->Media(), E::CSP_8x4);
            QCOMPARE(job->OriginalMedia(), E::CSP_8x4x3);
            images.insert(job->ImagePath());
        }
        // Both filters are Null, and the count equals all 18 jobs, because only this test used
        // serial s.
        QCOMPARE(queue()->GetNumberOfJobsForPrinter(s, E::Null, E::Null), 18);
        // One prepared file per photo, each shared by its 6 jobs.
        QCOMPARE(images.size(), 3);
        for (const QString &image : images) {
            QVERIFY2(QFileInfo(image).size() > 0, qPrintable(image));
            // Prepared files are written into the queue folder, and their name reservations are
            // gone once the run ends.
            QCOMPARE(QFileInfo(image).absolutePath(), QDir(LMApplication::GetQueueFolderPath()).absolutePath());
            QVERIFY(!m_app->IsQueueTargetReserved(image));
            // Its record owes every print queued (a stop leaves no print
            // owed unrecorded) and names no photo.
            QCOMPARE(PreparedFileRecord::PrintsLeft(image), 6);
            QVERIFY(!PreparedFileRecord::SourceOf(image).IsSet());
        }
        // The sources stay where they are.
        for (const QString &file : files)
            QVERIFY(QFile::exists(file));
    }

    void theSameFileImportedTwiceGivesTwoPreparedFiles()
    {
        // A fresh KC printer for CSP_6x8 makes the 6x8 button available to click below.
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8)}));
        const QString file = picture(QStringLiteral("twice.jpg"));
        QList<FileDialogHelper::Request> asked;
        // Each file dialog is answered with the same file and recorded, so two clicks import it
        // twice.
        FileDialogHelper::SetResponder(FileDialogHelper::Recorder(&asked, {file}));
        auto tab = makeTab({});
        auto *import = tab->findChild<QPushButton *>(QStringLiteral("importButton"));
        import->click();
        import->click();
        FileDialogHelper::SetResponder(nullptr);
        // Two requests and two photos: importing the same path again adds a second photo rather
        // than being ignored.
        QCOMPARE(asked.size(), 2);
        // The usual picture files among those offered (the whole list is
        // looked at in the operator test).
        QVERIFY(asked.first().filter.startsWith(QStringLiteral("Image Files (")));
        for (const char *pattern : {"*.png", "*.jpg", "*.bmp", "*.tiff", "*.tif"})
            QVERIFY2(asked.first().filter.contains(QLatin1String(pattern)), pattern);
        // The dialog opens in the user's home folder.
        QCOMPARE(asked.first().directory, QDir::homePath());
        QCOMPARE(tab->PhotoItems().size(), 2);
        QVERIFY(waitLoaded(tab->PhotoItems()));
        sizeButton(tab.get(), E::CSP_6x8)->click();
        const int before = int(queue()->Jobs().size());
        // The reservations below are checked right after the click, while the run is still in
        // progress.
        tab->triggerPrintButtonClick();
        // While the crops run their names are reserved for both roads: a file
        // of that name from a watch folder gets the next free one.
        const QDir queueFolder(LMApplication::GetQueueFolderPath());
        // Names are the base name, an underscore and the size name, with the .jpg extension. The
        // second copy of the same base gets "-2".
        QVERIFY(m_app->IsQueueTargetReserved(queueFolder.filePath(QStringLiteral("twice_6x8.jpg"))));
        QVERIFY(m_app->IsQueueTargetReserved(queueFolder.filePath(QStringLiteral("twice-2_6x8.jpg"))));
        // A request for another file with the same base, even a PNG, gets the next free suffix,
        // "-3", and also ends in .jpg. It is released at once so it does not linger.
        const QString watched = m_app->ReserveQueueTarget(QStringLiteral("twice.png"), QStringLiteral("6x8"));
        QCOMPARE(watched, queueFolder.filePath(QStringLiteral("twice-3_6x8.jpg")));
        m_app->ReleaseQueueTarget(watched);
        QVERIFY(waitRunEnd(tab.get()));
        QCOMPARE(alertTexts(), QStringList{QStringLiteral("Images sent to print queue")});
        const QList<ZovPrintJob *> jobs = queue()->Jobs().mid(before);
        QCOMPARE(jobs.size(), 2);
        QStringList names{QFileInfo(jobs.at(0)->ImagePath()).fileName(), QFileInfo(jobs.at(1)->ImagePath()).fileName()};
        names.sort();
        // After the run, the two jobs hold the two reserved names, so each import produced its own
        // prepared file.
        QCOMPARE(names, (QStringList{QStringLiteral("twice-2_6x8.jpg"), QStringLiteral("twice_6x8.jpg")}));
        for (ZovPrintJob *job : jobs)
            QVERIFY(QFileInfo(job->ImagePath()).size() > 0);
    }

    void aFailedCropIsReportedAndLeavesNoPreparedFile()
    {
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8)}));
        const QString good = picture(QStringLiteral("fine.jpg"));
        // A text file with a .jpg name: it loads without a picture, so its crop fails.
        const QString bad = QDir(m_pictures.path()).filePath(QStringLiteral("notapicture.jpg"));
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("These are not the pixels you are looking for.\n");
        }
        auto tab = makeTab({good, bad});
        QVERIFY(tab);
        sizeButton(tab.get(), E::CSP_6x8)->click();
        const int before = int(queue()->Jobs().size());
        tab->triggerPrintButtonClick();
        // The run still finishes. One alert counts the failures over the selected total and names
        // no file.
        QVERIFY(waitRunEnd(tab.get()));
        QCOMPARE(alertTexts(), QStringList{QStringLiteral("1 of 2 images could not be prepared for printing; the "
                                                          "others were sent to the print queue")});
        // Only the good photo is queued. The failed crop leaves neither a prepared file nor a held
        // reservation.
        QCOMPARE(queue()->Jobs().size() - before, 1);
        QVERIFY(!QFile::exists(QDir(LMApplication::GetQueueFolderPath()).filePath(QStringLiteral("notapicture_6x8.jpg"))));
        QVERIFY(!m_app->IsQueueTargetReserved(QDir(LMApplication::GetQueueFolderPath()).filePath(QStringLiteral("notapicture_6x8.jpg"))));
    }

    void duplexJobsFollowThePhotoOrder()
    {
        const QString s = serial();
        // A fresh duplex printer for this test's CSP_8x4D jobs.
        QVERIFY(setPrinters({record(s, E::VT25DUP_DEF, E::CSP_8x12)}));
        QStringList files;
        // Large first, small last: the crops tend to finish in reverse.
        files << picture(QStringLiteral("duplex0.jpg"), 2400, 1600) << picture(QStringLiteral("duplex1.jpg"), 1200, 800)
              << picture(QStringLiteral("duplex2.jpg"), 600, 400) << picture(QStringLiteral("duplex3.jpg"), 300, 200);
        auto tab = makeTab(files);
        QVERIFY(tab);
        sizeButton(tab.get(), E::CSP_8x4D)->click();
        const int before = int(queue()->Jobs().size());
        // The jobs must still come out in import order: 0, 1, 2, 3.
        tab->triggerPrintButtonClick();
        QVERIFY(waitRunEnd(tab.get()));
        const QList<ZovPrintJob *> jobs = queue()->Jobs().mid(before);
        QCOMPARE(jobs.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(QFileInfo(jobs.at(i)->ImagePath()).fileName().startsWith(QStringLiteral("duplex%1_").arg(i)),
                     qPrintable(jobs.at(i)->ImagePath()));
            // Even positions are fronts, odd positions backs.
            QCOMPARE(jobs.at(i)->IsFront(), i % 2 == 0);
            QVERIFY(jobs.at(i)->IsDuplex());
            // Its record names the other side of the pair, and its own.
            const PreparedFileRecord::Pairing pairing = PreparedFileRecord::PairingOf(jobs.at(i)->ImagePath());
            // i ^ 1 flips the lowest bit, pairing 0 with 1 and 2 with 3. Each record names the
            // other side of its own pair.
            QCOMPARE(pairing.partnerName, QFileInfo(jobs.at(i ^ 1)->ImagePath()).fileName());
            QCOMPARE(pairing.front, i % 2 == 0);
        }
    }

    // A photo whose duplex partner could not be prepared is not printed
    // alone: its print file goes with its record; the pairs that could be
    // prepared print every copy, front and back in turn.
    void aDuplexPhotoWithoutPartnerLeavesNeitherFileNorRecord()
    {
        // A fresh duplex printer, so the 8x4D size button exists in this tab.
        QVERIFY(setPrinters({record(serial(), E::VT25DUP_DEF, E::CSP_8x12)}));
        // Second in the list, so it breaks the first pair (lone0, lone1). The pair lone2 and lone3
        // stays whole.
        const QString bad = QDir(m_pictures.path()).filePath(QStringLiteral("lone1.jpg"));
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("No picture here.\n");
        }
        const QStringList files{picture(QStringLiteral("lone0.jpg")), bad, picture(QStringLiteral("lone2.jpg")),
                                picture(QStringLiteral("lone3.jpg"))};
        auto tab = makeTab(files);
        QVERIFY(tab);
        sizeButton(tab.get(), E::CSP_8x4D)->click();
        // The quantity is set after the size but before the click, so it is read when the run
        // starts.
        settings()->SetPrintsQuantity(2);
        const int before = int(queue()->Jobs().size());
        tab->triggerPrintButtonClick();
        QVERIFY(waitRunEnd(tab.get()));
        settings()->SetPrintsQuantity(1);

        const QDir queueFolder(LMApplication::GetQueueFolderPath());
        // Prepared file names carry the size's display name, here that of CSP_8x4D.
        const QString sizeName = E::ZovMediaSizeToString(E::CSP_8x4D);
        const QString lone = queueFolder.filePath(QStringLiteral("lone0_%1.jpg").arg(sizeName));
        QVERIFY(!QFile::exists(lone));
        // -1 is what PrintsLeft gives when no record exists, and the record file itself is checked
        // to be gone too.
        QCOMPARE(PreparedFileRecord::PrintsLeft(lone), -1);
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(lone)));
        const QList<ZovPrintJob *> jobs = queue()->Jobs().mid(before);
        // Two copies of the one whole pair make 4 jobs, alternating lone2 front and lone3 back.
        // Each record then expects 2 prints.
        QCOMPARE(jobs.size(), 4);
        for (int i = 0; i < jobs.size(); ++i) {
            QCOMPARE(QFileInfo(jobs.at(i)->ImagePath()).fileName(),
                     QStringLiteral("lone%1_%2.jpg").arg(i % 2 == 0 ? 2 : 3).arg(sizeName));
            QCOMPARE(jobs.at(i)->IsFront(), i % 2 == 0);
            QCOMPARE(PreparedFileRecord::PrintsLeft(jobs.at(i)->ImagePath()), 2);
        }
        // A failed or unpaired crop never touches the source pictures.
        for (const QString &file : files)
            QVERIFY(QFile::exists(file));
    }

    void handedInFilesLoadOnceAndDropsAddPhotos()
    {
        const QStringList files{picture(QStringLiteral("handed-a.jpg")), picture(QStringLiteral("handed-b.jpg"))};
        // Files handed to the constructor are not loaded until the tab is shown.
        PrintsSettingTab tab(files);
        tab.resize(1000, 560);
        QCOMPARE(tab.PhotoItems().size(), 0);
        tab.show();
        // QTRY polls with the event loop turning until both photos appear, or the timeout runs
        // out.
        QTRY_COMPARE_WITH_TIMEOUT(tab.PhotoItems().size(), 2, ZOV_TEST_HANG_MS);
        tab.hide();
        // A second show must not load the handed-in files again. The 150 ms wait gives a second
        // load time to show up.
        tab.show();
        QTest::qWait(150);
        QCOMPARE(tab.PhotoItems().size(), 2);
        QCOMPARE(tab.findChild<QLabel *>(QStringLiteral("statusLabel"))->text(), QStringLiteral("Selected images: 2"));

        // Every URL becomes a photo, a remote one too (without a picture).
        QMimeData mime;
        // The local URL is a file that is already in the tab, and it is still added again. The
        // remote URL becomes a photo with an empty original file name.
        mime.setUrls({QUrl::fromLocalFile(files.first()), QUrl(QStringLiteral("https://example.invalid/x.jpg"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tab, &enter);
        // Only an accepted drag-enter lets the drop through.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tab, &drop);
        QCOMPARE(tab.PhotoItems().size(), 4);
        QCOMPARE(tab.PhotoItems().at(3)->GetOriginalFileName(), QString());
        QCOMPARE(tab.findChild<QLabel *>(QStringLiteral("statusLabel"))->text(), QStringLiteral("Selected images: 4"));
        QVERIFY(waitLoaded(tab.PhotoItems()));
        // The remote photo finishes loading with no thumbnail.
        QVERIFY(tab.PhotoItems().at(3)->GetThumbnail().isNull());
    }

    void bigPhotosLoadOffTheWindowAtTheSizeShown()
    {
        // 24 megapixels, imported a dozen times.
        QImage big(6000, 4000, QImage::Format_RGB32);
        big.fill(QColor(90, 120, 200));
        const QString file = writePicture(m_pictures.path(), QStringLiteral("big24.jpg"), big);
        QVERIFY(!file.isEmpty());
        auto tab = makeTab({});
        // Nothing is decoded on the window's thread: with every worker busy,
        // the twelve photos are taken in and none is loaded yet.
        {
            // Leaving this block destroys the blocker and lets the loads run.
            PoolBlocker blocker;
            QMetaObject::invokeMethod(tab.get(), "loadImportedFiles", Qt::DirectConnection,
                                      Q_ARG(QStringList, QStringList(QList<QString>(12, file))));
            // The twelve photos appear at once even though no worker is free, so taking them in
            // does not decode them.
            QCOMPARE(tab->PhotoItems().size(), 12);
            for (const PhotoItem *item : tab->PhotoItems())
                QVERIFY(!item->IsLoaded());
        }
        // The window's event loop keeps turning while they load: a zero
        // timer counts its turns (how long a turn takes is measured by the
        // benchmark, tools/bench_window_stalls.sh).
        int turnsWhileLoading = 0;
        QTimer ticker;
        // A zero-interval timer fires once per event loop turn. It counts only the turns taken
        // while some photo is still unloaded.
        connect(&ticker, &QTimer::timeout, this, [&] {
            const QList<PhotoItem *> items = tab->PhotoItems();
            if (!std::all_of(items.cbegin(), items.cend(), [](const PhotoItem *item) { return item->IsLoaded(); }))
                ++turnsWhileLoading;
        });
        ticker.start(0);
        QVERIFY(waitLoaded(tab->PhotoItems()));
        ticker.stop();
        QVERIFY2(turnsWhileLoading > 0, "the window's event loop did not turn while the photos loaded");
        for (const PhotoItem *item : tab->PhotoItems()) {
            QCOMPARE(item->GetOriginalSize(), QSize(6000, 4000));
            // The thumbnail is scaled to a width of 800: 4000 times 800 over 6000 is 533.33, which
            // gives 533.
            QCOMPARE(item->GetThumbnail().size(), QSize(800, 533));
        }
        // The tiles hold their picture at the size shown, not the thumbnail's.
        auto *button = tab->Previews().first()->findChild<QToolButton *>(QStringLiteral("imageButton"));
        // The icon's largest stored pixmap is no wider than the button, not the 800-pixel
        // thumbnail.
        QVERIFY(button->icon().availableSizes().first().width() <= button->width());
    }

#ifdef ZOV_BENCH
    // Benchmark: the longest the window's event loop stood still (a timer
    // asks every 5 ms) while twelve photos of 24 megapixels load, against
    // a second.
    void benchBigPhotoLoadStall()
    {
        QImage big(6000, 4000, QImage::Format_RGB32);
        big.fill(QColor(90, 120, 200));
        const QString file = writePicture(m_pictures.path(), QStringLiteral("big24.jpg"), big);
        QVERIFY(!file.isEmpty());
        auto tab = makeTab({});
        // It measures the longest gap between its own timer ticks while the photos load.
        StallMeter stalls;
        QMetaObject::invokeMethod(tab.get(), "loadImportedFiles", Qt::DirectConnection,
                                  Q_ARG(QStringList, QStringList(QList<QString>(12, file))));
        QVERIFY(waitLoaded(tab->PhotoItems()));
        // The longest stall is printed against a 1000 ms reference.
        printBenchFigure("longest window stall while twelve 24 MP photos load", stalls.LongestMs(), 1000);
    }
#endif

    // ---- Tiles --------------------------------------------------------------------------

    void clicksAreToldFromDoubleClicks_data()
    {
        // The pauses in milliseconds come between successive clicks, so there is one click more
        // than pauses. "three quick" counts a double click followed by a single click.
        QTest::addColumn<QList<int>>("pauses");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("doubleClicks");
        QTest::newRow("one click") << QList<int>{} << 1 << 0;
        QTest::newRow("two quick") << QList<int>{50} << 0 << 1;
        QTest::newRow("two slow") << QList<int>{450} << 2 << 0;
        QTest::newRow("three quick") << QList<int>{40, 40} << 1 << 1;
    }

    void clicksAreToldFromDoubleClicks()
    {
        QFETCH(QList<int>, pauses);
        QFETCH(int, clicks);
        QFETCH(int, doubleClicks);
        // A tile built straight on one photo, with no tab around it.
        PhotoItem item(picture(QStringLiteral("tile.jpg")));
        PhotoItemPreview tile(&item);
        tile.setFixedSize(300, 200);
        tile.show();
        QSignalSpy clicked(&tile, &PhotoItemPreview::clicked);
        QSignalSpy doubled(&tile, &PhotoItemPreview::doubleClicked);
        auto *button = tile.findChild<QToolButton *>(QStringLiteral("imageButton"));
        auto *label = tile.findChild<QLabel *>(QStringLiteral("fileNameLabel"));
        // The tile's own wait for a second click is taken in hand: it runs
        // out when a pause is longer than it, never by itself (a busy
        // machine would make any short pause long).
        auto *secondClick = tile.findChild<QTimer *>();
        // The tile's first QTimer child is taken as its second-click wait, and it must be
        // single-shot with the tile's own interval.
        QVERIFY(secondClick && secondClick->isSingleShot());
        QCOMPARE(secondClick->interval(), PhotoItemPreview::s_doubleClickInterval);
        const int never = 60 * 60 * 1000;
        // An hour: the wait can only end when runOut makes it.
        secondClick->setInterval(never);
        const auto runOut = [secondClick, never] {
            if (secondClick->isActive()) {
                // Restarting with interval 0 makes it fire on the next event loop turn. Any click
                // still waiting is then delivered as a single click.
                secondClick->start(0);
                QTRY_VERIFY2_WITH_TIMEOUT(!secondClick->isActive(), "the wait for a second click never ended",
                                          ZOV_TEST_HANG_MS);
            }
            // The wait goes back to an hour, so the next click's wait cannot end on its own.
            secondClick->setInterval(never);
        };
        // Picture and file name count alike.
        QTest::mouseClick(button, Qt::LeftButton);
        for (int i = 0; i < pauses.size(); ++i) {
            // Only a pause at least as long as the tile's interval ends the wait before the next
            // click. Shorter pauses keep the clicks together.
            if (pauses.at(i) >= PhotoItemPreview::s_doubleClickInterval)
                runOut();
            // Even steps press the file name label and odd steps click the picture, so both count
            // toward a double click. A press alone is enough on the label.
            if (i % 2 == 0)
                QTest::mousePress(label, Qt::LeftButton);
            else
                QTest::mouseClick(button, Qt::LeftButton);
        }
        // Any click still pending is flushed before counting.
        runOut();
        QCOMPARE(clicked.count(), clicks);
        QCOMPARE(doubled.count(), doubleClicks);
        // The test ends with the item loaded.
        QVERIFY(waitLoaded({&item}));
    }

    void aTileShowsTheCropShapedLikeThePrint()
    {
        PhotoItem item(picture(QStringLiteral("shape.jpg"), 1200, 800));
        PhotoItemPreview tile(&item);
        // 300 by 200 leaves the picture button 292 by 132, by the figures below.
        tile.setFixedSize(300, 200);
        tile.show();
        QVERIFY(tile.IsSelected() == false);
        tile.SetSelected(true);
        QVERIFY(tile.IsSelected());
        QVERIFY(waitLoaded({&item}));
        auto *button = tile.findChild<QToolButton *>(QStringLiteral("imageButton"));
        // No size yet: the photo's own 3:2 inside 292 by 132.
        QCOMPARE(button->size(), QSize(198, 132));
        // A square product makes the button square and centres a square crop. 1200 minus 800 over
        // two puts the 800 by 800 crop at x 200.
        item.SetProduct(Product(QSize(1200, 1200)));
        QCOMPARE(button->size(), QSize(132, 132));
        QCOMPARE(item.GetCropRect(), QRect(200, 0, 800, 800));
        // The icon is the crop: the left half of the square is red and blue
        // quadrants, the right half green and yellow.
        const QImage shown = button->icon().pixmap(button->iconSize()).toImage();
        // Pixels near the top left and top right of the icon must come from different quadrants of
        // the photo. This shows that the icon is the crop and not the whole photo.
        QVERIFY(qRed(shown.pixel(10, 10)) > 180 && qGreen(shown.pixel(10, 10)) < 80);
        QVERIFY(qGreen(shown.pixel(shown.width() - 10, 10)) > 150 && qRed(shown.pixel(shown.width() - 10, 10)) < 80);
    }

    // ---- Crop scene and dialog ------------------------------------------------------------

    void frameAndHandlesSitInsideTheCrop()
    {
        PhotoItem item(picture(QStringLiteral("frame.jpg"), 1600, 1200));
        // A 1600 by 1200 picture in an 800 by 600 scene is scaled by one half.
        QVERIFY(waitLoaded({&item}));
        item.SetCropRect(QRect(0, 0, 400, 200));
        CropScene scene(&item);
        scene.Initialize(QSize(800, 600));
        QCOMPARE(scene.ImageRect(), QRect(0, 0, 800, 600));
        // The crop (0, 0, 400, 200) halves to (0, 0, 200, 100).
        QCOMPARE(scene.CropRect(), QRect(0, 0, 200, 100));
        // The drawn frame is inset by 1 on every side.
        QCOMPARE(scene.SelectionRect()->rect(), QRectF(1, 1, 198, 98));
        // The handles are 20 by 20. Their x positions are 0, (200 minus 20) over 2 = 90, and 200
        // minus 20 = 180. Their y positions are 0, 40 and 80 in the same way. They are listed top
        // row first, then the middle left and right, then the bottom row.
        const QList<QPoint> corners{{0, 0}, {90, 0}, {180, 0}, {0, 40}, {180, 40}, {0, 80}, {90, 80}, {180, 80}};
        const QList<QGraphicsRectItem *> handles = scene.Handles();
        QCOMPARE(handles.size(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(handles.at(i)->rect(), QRectF(corners.at(i), QSizeF(20, 20)));
    }

    void dragsMoveAndResizeTheFrame_data()
    {
        // Picture 800 by 600 in the scene; frame at (200, 150, 450, 300),
        // the photo's crop being 3:2.
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QRect>("crop");
        QTest::addColumn<bool>("changed");
        // A move keeps the size: (50, 20) shifts the frame to (250, 170).
        QTest::newRow("move") << QPointF(300, 250) << QPointF(350, 270) << QRect(250, 170, 450, 300) << true;
        // A move is clamped, not refused: the x can go no further than 800 minus 450 = 350.
        QTest::newRow("move past the right edge") << QPointF(300, 250) << QPointF(800, 250) << QRect(350, 150, 450, 300) << true;
        QTest::newRow("move past the top left") << QPointF(300, 250) << QPointF(-200, -250) << QRect(0, 0, 450, 300) << true;
        // The middle-right handle covers x 630 to 650 and y 290 to 310. Widening by 60 to 510
        // keeps 3:2 at 340 high, and the frame stays centred vertically: 150 minus 20 = 130.
        QTest::newRow("right handle") << QPointF(640, 300) << QPointF(700, 300) << QRect(200, 130, 510, 340) << true;
        // A resize that would leave the picture is refused as a whole, and the frame is not marked
        // as changed.
        QTest::newRow("right handle past the edge") << QPointF(640, 300) << QPointF(1040, 300) << QRect(200, 150, 450, 300) << false;
        // The top-left handle moved by 300 leaves 150 by 100 with the bottom-right corner fixed at
        // (650, 450).
        QTest::newRow("top left shrinks to 150x100") << QPointF(205, 155) << QPointF(505, 455) << QRect(500, 350, 150, 100) << true;
        // Moved by 400 the frame would be 50 wide, which is refused.
        QTest::newRow("top left below 100") << QPointF(205, 155) << QPointF(605, 555) << QRect(200, 150, 450, 300) << false;
        // Dragging the top edge down by 30 leaves a height of 270, and 3:2 makes the width 405.
        // The frame stays centred horizontally: 200 plus 22.5 truncates to 222.
        QTest::newRow("top centre") << QPointF(425, 155) << QPointF(425, 185) << QRect(222, 180, 405, 270) << true;
        // The bottom-right handle at (630 to 650, 430 to 450) grows the frame with its top left
        // fixed.
        QTest::newRow("bottom right grows") << QPointF(640, 440) << QPointF(700, 480) << QRect(200, 150, 510, 340) << true;
        QTest::newRow("outside the frame") << QPointF(100, 100) << QPointF(150, 150) << QRect(200, 150, 450, 300) << false;
    }

    void dragsMoveAndResizeTheFrame()
    {
        QFETCH(QPointF, from);
        QFETCH(QPointF, to);
        QFETCH(QRect, crop);
        QFETCH(bool, changed);
        // Static, so that the one photo is made and loaded once for all the data rows. Parenting
        // it to the test object ties its lifetime to that object.
        static PhotoItem *item = nullptr;
        if (!item) {
            item = new PhotoItem(picture(QStringLiteral("drag.jpg"), 1600, 1200), this);
            QVERIFY(waitLoaded({item}));
        }
        // Reset on every row: the scene sees (400, 300, 900, 600), which halves to (200, 150, 450,
        // 300).
        item->SetCropRect(QRect(400, 300, 900, 600));
        CropScene scene(item);
        scene.Initialize(QSize(800, 600));
        QCOMPARE(scene.CropRect(), QRect(200, 150, 450, 300));
        // The "top centre" row drags with the right button, which must resize just like the left.
        drag(&scene, from, to, QTest::currentDataTag() == QByteArray("top centre") ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(scene.CropRect(), crop);
        QCOMPARE(scene.IsCropChanged(), changed);
        // A release always ends the drag.
        QCOMPARE(scene.DragModeNow(), int(CropScene::DragNone));
        // The item is changed only by Save.
        QCOMPARE(item->GetCropRect(), QRect(400, 300, 900, 600));
    }

    void aPhotoWithoutPictureRefusesDrags()
    {
        const QString bad = QDir(m_pictures.path()).filePath(QStringLiteral("nothing.jpg"));
        {
            QFile file(bad);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no pixels");
        }
        // A photo whose file holds no pixels.
        PhotoItem item(bad);
        QVERIFY(waitLoaded({&item}));
        item.SetProduct(Product(QSize(1800, 1200)));
        CropScene scene(&item);
        scene.Initialize(QSize(800, 600));
        const QRect before = scene.CropRect();
        // One drag starts inside the picture area and one starts at its corner. Neither changes
        // the frame.
        drag(&scene, QPointF(10, 10), QPointF(60, 60));
        drag(&scene, QPointF(0, 0), QPointF(-60, -60));
        QVERIFY(!scene.IsCropChanged());
        QCOMPARE(scene.CropRect(), before);
    }

    void saveMapsTheFrameBackToSourcePixels()
    {
        PhotoItem item(picture(QStringLiteral("big.jpg"), 4000, 3000));
        QVERIFY(waitLoaded({&item}));
        // A 4000 by 3000 picture in an 800 by 600 scene: one scene pixel is 5 source pixels.
        item.SetProduct(Product(QSize(1800, 1200)));
        CropScene scene(&item);
        scene.Initialize(QSize(800, 600));
        QCOMPARE(scene.ImageRect(), QRect(0, 0, 800, 600));
        // Half a pixel of drag, so the frame has been touched before GetCrop maps it back.
        drag(&scene, QPointF(400, 300), QPointF(400, 299.5));
        const QRect frame = scene.CropRect();
        QCOMPARE(scene.GetCrop(), QRect(frame.x() * 5, frame.y() * 5, frame.width() * 5, frame.height() * 5));
        scene.CenterCrop();
        // A full-width 3:2 frame is 800 by 533.33, which gives 533. Centred, (600 minus 533) over
        // 2 = 33.5 gives 33.
        QCOMPARE(scene.CropRect(), QRect(0, 33, 800, 533));
        // Each value is the scene value times 5: 33 gives 165 and 533 gives 2665.
        QCOMPARE(scene.GetCrop(), QRect(0, 165, 4000, 2665));
    }

    void theCropDialogSavesAndAsksOnBack_data()
    {
        QTest::addColumn<bool>("dragged");
        // The button the recorder gives to the save question. The "untouched" row is never asked.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stored");
        // Whether the dialog must still be showing after Back.
        QTest::addColumn<bool>("open");
        QTest::newRow("untouched") << false << int(QMessageBox::NoButton) << false << false;
        QTest::newRow("save") << true << int(QMessageBox::Save) << true << false;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << false << false;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << true;
    }

    void theCropDialogSavesAndAsksOnBack()
    {
        QFETCH(bool, dragged);
        QFETCH(int, answer);
        QFETCH(bool, stored);
        QFETCH(bool, open);
        PhotoItem item(picture(QStringLiteral("dialog.jpg"), 1200, 800));
        QVERIFY(waitLoaded({&item}));
        item.SetProduct(Product(QSize(1200, 1200)));
        const QRect before = item.GetCropRect();
        PhotoItemPreview tile(&item);
        QSignalSpy redrawn(&item, &PhotoItem::cropRectChanged);

        QList<QMessageBoxHelper::Request> asked;
        QMessageBoxHelper::SetResponder(
            QMessageBoxHelper::Recorder(&asked, static_cast<QMessageBox::StandardButton>(answer)));
        CropDialog dialog(&item);
        dialog.show();
        // The scene is set up only after the dialog is shown, so it is polled for.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.Scene()->IsInitialized(), ZOV_TEST_HANG_MS);
        const QRect frame = dialog.Scene()->CropRect();
        // Reset alone changes nothing to ask about.
        dialog.findChild<QPushButton *>(QStringLiteral("resetButton"))->click();
        if (dragged)
            drag(dialog.Scene(), frame.center(), frame.center() + QPoint(-40, 0));
        dialog.findChild<QPushButton *>(QStringLiteral("backButton"))->click();
        // The test class's own recorder is put back for the rest of the run.
        QMessageBoxHelper::SetResponder(QMessageBoxHelper::Recorder(&m_alerts));

        QCOMPARE(asked.size(), dragged ? 1 : 0);
        if (dragged) {
            QCOMPARE(asked.first().text, QStringLiteral("The crop has been modified."));
            QCOMPARE(asked.first().informativeText, QStringLiteral("Do you want to save your changes?"));
            QCOMPARE(asked.first().defaultButton, QMessageBox::Save);
        }
        QCOMPARE(dialog.isVisible(), open);
        QCOMPARE(item.IsManualCropped(), stored);
        if (stored) {
            QCOMPARE(item.GetCropRect(), dialog.Scene()->GetCrop());
            QVERIFY(item.GetCropRect().x() < before.x());
            // Saving emits cropRectChanged exactly once.
            QCOMPARE(redrawn.count(), 1);
        } else {
            QCOMPARE(item.GetCropRect(), before);
        }
        if (open) {
            // After a Cancel the dialog is still open, and Save stores the crop without asking.
            dialog.findChild<QPushButton *>(QStringLiteral("saveButton"))->click();
            QVERIFY(!dialog.isVisible());
            QVERIFY(item.IsManualCropped());
            QCOMPARE(item.GetCropRect(), dialog.Scene()->GetCrop());
        }
    }

    void theCropDialogWaitsForTheThumbnail()
    {
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8)}));
        // Held until release(), so the one photo stays unloaded.
        PoolBlocker blocker;
        auto tab = makeTab({picture(QStringLiteral("slow.jpg"))}, false);
        sizeButton(tab.get(), E::CSP_6x8)->click();
        PhotoItemPreview *tile = tab->Previews().first();
        // Double-clicking a tile whose picture has not loaded gives the loading alert and nothing
        // else.
        emit tile->doubleClicked(tile);
        QCOMPARE(alertTexts(), QStringList{QStringLiteral("Please wait until all the images are completely loaded")});
        blocker.release();
        QVERIFY(waitLoaded(tab->PhotoItems()));
    }

    // ---- Shared widgets -----------------------------------------------------------------

    void theFlowLayoutWrapsAndClearLayoutEmpties()
    {
        QWidget host;
        // Judged by the positions below, the spacing is 6 across and 6 down, with no margin.
        auto *flow = new FlowLayout(&host, 0, 6, 6);
        QList<QWidget *> items;
        for (int i = 0; i < 3; ++i) {
            auto *w = new QWidget;
            // The widgets are 100 wide and 40, 50 and 60 high.
            w->setFixedSize(100, 40 + i * 10);
            flow->addWidget(w);
            items << w;
        }
        // At a width of 250 two widgets fit (100 + 6 + 100 = 206). The third would need 312, so it
        // wraps.
        flow->setGeometry(QRect(0, 0, 250, 200));
        QCOMPARE(items.at(0)->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(items.at(1)->geometry().topLeft(), QPoint(106, 0));
        // The first row is as tall as its tallest widget, 50. Adding the spacing of 6 gives 56.
        QCOMPARE(items.at(2)->geometry().topLeft(), QPoint(0, 56));
        // The second row adds the third widget's height of 60, for 116.
        QCOMPARE(flow->heightForWidth(250), 56 + 60);
        // Out-of-range indexes, past the end or negative, give nullptr rather than taking an item.
        QVERIFY(flow->takeAt(3) == nullptr);
        QVERIFY(flow->takeAt(-1) == nullptr);
        FlowLayout empty(2, -1, -1);
        // A layout without items, built with these arguments, reports 3 by 3 both as its minimum
        // and as its hint.
        QCOMPARE(empty.minimumSize(), QSize(3, 3));
        QCOMPARE(empty.sizeHint(), QSize(3, 3));

        QWidget panel;
        auto *outer = new QVBoxLayout(&panel);
        auto *nested = new QHBoxLayout();
        QPointer<QPushButton> one = new QPushButton(&panel);
        QPointer<QPushButton> two = new QPushButton(&panel);
        nested->addWidget(one);
        nested->addWidget(two);
        outer->addLayout(nested);
        // The nested layout is removed, but its buttons are not deleted at once: they are still
        // alive until deferred deletes are sent.
        WidgetsHelper::ClearLayout(outer);
        QCOMPARE(outer->count(), 0);
        QVERIFY(one && two);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Once deferred deletes are processed, both guarded pointers are null.
        QVERIFY(!one && !two);
    }

    void theFactoryBuildsThePrintsTab()
    {
        // The factory result is owned here.
        std::unique_ptr<ISettingTab> tab(SettingTabFactory::Create(SettingTabFactory::Prints, {}));
        QVERIFY(qobject_cast<PrintsSettingTab *>(tab.get()));
        // The print trigger must be reachable through the meta-object, and the two setting slots
        // must be registered as slots.
        QVERIFY(tab->metaObject()->indexOfMethod("triggerPrintButtonClick()") >= 0);
        QVERIFY(tab->metaObject()->indexOfSlot("onSettingsChanged()") >= 0);
        QVERIFY(tab->metaObject()->indexOfSlot("onBordersChanged()") >= 0);
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir data;
    // Set before the application is built, so its data goes under the temporary folder. That
    // folder is declared first, so it is removed last.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LMApplication app(argc, argv);
    TestPrints test(&app);
    // Runs every private slot of the test object in order, with the command-line arguments.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets_prints.moc"
