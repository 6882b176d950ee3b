// The application object's own decisions on the print road, with printers
// whose reports the test writes (the printer manager's query is replaced):
// the printer choice, the job preparation, the splits and the multicut hold,
// the names of prepared files, the folder of prepared files at quit, the
// pauses, the event guard, the translations and the first-start chooser.

#include "DurableFile.h"
#include "FileIdentity.h"
#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "LMApplication.h"
#include "PreparedFileName.h"
#include "PreparedFileRecord.h"
#include "ZovImageArchiver.h"
#include "LMRepository.h"
#include "LanguageChooserDialog.h"
#include "MainWindow.h"
#include "MediaSizeTimer.h"
#include "Mapper.h"
#include "PreparedFileRecord.h"
#include "Repository.h"
#include "SettingsModel.h"
#include "ZovImageCropper.h"
#include "ZovManager.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>

using E = ZovEnums;

namespace {

// Guards s_log: the query lambda and the printer release can log from threads other than the
// test's, while the test thread reads and clears the list.
QMutex s_logMutex;
// The text of every message since the last clearLog, debug ones included; tests count lines
// holding a fragment, so a count covers only what was said since init() or a later clearLog.
QStringList s_log;
// The handler that was in place before initTestCase installed captureHandler; cleanupTestCase puts
// it back.
QtMessageHandler s_previousHandler = nullptr;

// Keeps every message, then passes all but debug messages on to the earlier handler, so warnings
// still reach the test output while debug lines are only captured for counting.
void captureHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // The lock is released at the end of this block, before the earlier handler is called, so
        // that handler never runs while s_logMutex is held.
        QMutexLocker locker(&s_logMutex);
        s_log.append(message);
    }
    if (type != QtDebugMsg && s_previousHandler)
        s_previousHandler(type, context, message);
}

// Called from init() before each test function and data row, and by tests midway so that a later
// count sees only what the following steps say.
void clearLog()
{
    QMutexLocker locker(&s_logMutex);
    s_log.clear();
}

// Returns copies of the captured lines that contain part, case-sensitively and in the order they
// were logged; an empty result means nothing matching was said.
QStringList linesWith(const QString &part)
{
    QMutexLocker locker(&s_logMutex);
    QStringList found;
    for (const QString &line : s_log) {
        if (line.contains(part))
            found << line;
    }
    return found;
}

// Builds one printer report as the replaced query returns it. Defaults: 100 prints left, IDLE,
// media class LX, 300 by 300 dpi and two free buffers; the blocked-printer test lowers freeBuffers
// and sets counterLife to stage a printer that still holds something.
ZovPrinterRecord record(const QString &serial, E::ZovDeviceIDs model, E::ZovMediaSize media, int remaining = 100,
                        E::ZovPrinterState state = E::IDLE, E::ZovMediaClass mediaClass = E::LX)
{
    ZovPrinterRecord r;
    r.serialNumber = serial;
    r.model = model;
    r.installedMedia = media;
    r.remainingPrints = remaining;
    r.state = state;
    r.mediaClass = mediaClass;
    r.firmware = QStringLiteral("VT_TEST 09.00");
    r.hDpi = 300;
    r.vDpi = 300;
    r.freeBuffers = 2;
    return r;
}

// An object whose event handler throws.
class Thrower : public QObject
{
public:
    // Chooses what the User event throws: a std::runtime_error whose text the log line must carry,
    // or a plain int, which must be logged as unknown.
    bool standard = true;
    // Only QEvent::User throws; any other type goes to QObject::event, so a later event of another
    // type is delivered normally.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            if (standard)
                throw std::runtime_error("boom");
            throw 42;
        }
        return QObject::event(e);
    }
};

} // namespace

// Runs every test function against one LMApplication, in declaration order. Queued jobs,
// per-printer load counts, settings and folders left by one test are seen by the next, which is
// why each test takes fresh serials and sets back the settings it changed.
class TestJobs : public QObject
{
    Q_OBJECT

public:
    // The application is not owned: main creates it and keeps it alive for the whole run.
    explicit TestJobs(LMApplication *app)
        : m_app(app)
    {
    }

private:
    LMApplication *m_app;
    // The program folder handed to Repository::Create; files written here by writeImage and the
    // chooser tests go when the test object is destroyed.
    QTemporaryDir m_program;
    // The lambda given to the manager in initTestCase reads m_records under this lock, and
    // setPrinters and the blocked-printer test write it under the same lock.
    QMutex m_recordsMutex;
    // The reports the next printer query returns; a printer missing from them is reported as
    // DISCONNECTED by the next merge.
    QList<ZovPrinterRecord> m_records;
    // Fronts and backs of duplex leftovers staged before the start.
    QStringList m_leftoverPairs;
    // Counter behind serial(), which pre-increments it and pads to four digits: the first call
    // gives T0001, the twelfth T0012.
    int m_serial = 0;

    // Looked up through the repository each time, so a settings reload is seen by the next call.
    SettingsModel *settings() const { return m_app->GetRepository()->GetSettings(); }
    ZovPrintQueue *queue() const { return m_app->GetPrintQueue(); }

    // Makes the manager report exactly these printers (earlier ones become
    // DISCONNECTED) and waits until it has merged them.
    bool setPrinters(const QList<ZovPrinterRecord> &records)
    {
        {
            QMutexLocker locker(&m_recordsMutex);
            m_records = records;
        }
        // The spy exists only after the records changed; a query already running may have read the
        // old list, so the first signal proves nothing and the second does. Either wait timing out
        // makes this return false.
        QSignalSpy spy(m_app->GetZovManager(), &IZovManager::printersQueried);
        // Two whole queries after the change: the second one surely saw it.
        return spy.wait(ZOV_TEST_HANG_MS) && spy.wait(ZOV_TEST_HANG_MS);
    }

    // Linear search of the printers the manager holds now; nullptr when none has this serial.
    ZovPrinter *printer(const QString &serial) const
    {
        for (ZovPrinter *p : m_app->GetZovManager()->GetPrinters()) {
            if (p->SerialNumber() == serial)
                return p;
        }
        return nullptr;
    }

    // Fresh serial numbers, so load counts of earlier tests do not matter.
    QString serial() { return QStringLiteral("T%1").arg(++m_serial, 4, 10, QLatin1Char('0')); }

    // A JPEG in the program folder, or at an absolute path.
    QString writeImage(const QString &name, int width = 600, int height = 400)
    {
        // QDir::filePath returns an absolute name unchanged, so callers may pass a full path in
        // another folder.
        const QString path = QDir(m_program.path()).filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // Always saved as JPEG whatever the extension, so names ending .png or .tmp still hold
        // JPEG data; an empty return means the save failed and callers check for it.
        return image.save(path, "JPEG") ? path : QString();
    }

    QList<ZovPrintJob *> takeQueuedJobs()
    {
        // A snapshot of the queue's list at this moment; jobs added later are not in it.
        const QList<ZovPrintJob *> jobs = queue()->Jobs();
        return jobs;
    }

    void invokeCropFinished(const ZovCropResult &result)
    {
        // onCropFinished is reached by name through the meta-object, so it has to stay invokable;
        // DirectConnection runs it at once on the test thread, so its effects can be checked on
        // the next line.
        QVERIFY(QMetaObject::invokeMethod(m_app, "onCropFinished", Qt::DirectConnection, Q_ARG(ZovCropResult, result)));
    }

private slots:
    // Order matters here: the handler goes in first so startup messages are captured, the
    // repository exists before Initialize, and the manager and the leftover files are in place
    // before StartBaseServices starts the services that use them.
    void initTestCase()
    {
        s_previousHandler = qInstallMessageHandler(captureHandler);
        Repository::Create(m_program.path());
        Mapper::Initialize();
        QVERIFY(m_app->Initialize());
        // English texts are what the tests search the log for, until the last test loads an
        // Italian translation.
        settings()->SetLanguage(QStringLiteral("en_US"));
        settings()->SetRegion(QStringLiteral("Europe"));

        // Parented to the application, which owns it from here on.
        auto *manager = new ZovManager(m_app);
        // Each query returns a copy of m_records taken under the lock, so a test may change the
        // list while queries run.
        manager->SetQueryFunction([this] {
            QMutexLocker locker(&m_recordsMutex);
            return m_records;
        });
        // Queries every 30 ms, so the two waits in setPrinters end soon after a change.
        manager->SetRefreshInterval(30);
        m_app->SetZovManager(manager);
        // Two duplex pairs printed by hand that an earlier run left in the
        // queue: they wait for a printer that takes their size.
        const QString queueFolder = LMApplication::GetQueueFolderPath();
        QVERIFY(QDir().mkpath(queueFolder));
        // The name of the duplex 6x8 size becomes the suffix of each file name, so the names carry
        // their size as MediaSizeFromPreparedName reads it.
        const QString sizeName = E::ZovMediaSizeToString(E::CSP_6x8D);
        // Two pairs of two sides: m_leftoverPairs ends as lone-a front, lone-a back, lone-b front,
        // lone-b back, the order the first test indexes.
        for (const char *pair : {"lone-a", "lone-b"}) {
            QStringList sides;
            for (const char *side : {"front", "back"}) {
                const QString path = QDir(queueFolder).filePath(QStringLiteral("%1-%2_%3.jpg")
                                                                    .arg(QLatin1String(pair), QLatin1String(side),
                                                                         sizeName));
                // Each side is written under a .tmp name and committed to its final name with 2
                // prints left.
                const QString written = writeImage(QDir(queueFolder).filePath(
                    QStringLiteral("%1-%2.tmp").arg(QLatin1String(pair), QLatin1String(side))));
                QVERIFY(!written.isEmpty());
                QVERIFY(PreparedFileRecord::Commit(written, path, 2, {}));
                sides << path;
            }
            // i ^ 1 swaps 0 and 1: the front gets the back's file name with true, the back gets
            // the front's file name with false.
            for (int i = 0; i < 2; ++i)
                QVERIFY(PreparedFileRecord::SetPairing(sides[i], {QFileInfo(sides[i ^ 1]).fileName(), i == 0}));
            m_leftoverPairs << sides;
        }
        QVERIFY(m_app->StartBaseServices());
        manager->SetRefreshInterval(30);
        // Nothing is sent: the jobs stay in the queue to be looked at.
        m_app->PausePrinting();
        // A tick of one hour and no parallel crops: files handed to the cropper stay pending, and
        // the watch-folder tests read their waiting count and targets.
        m_app->GetImageCropper()->SetTickInterval(60 * 60 * 1000);
        m_app->GetImageCropper()->SetMaxParallelCrops(0);
        // Watch folders are polled every 30 ms, so dropped files are seen quickly.
        m_app->GetFileSystemWatcher()->SetPollInterval(30);
    }

    // Runs before every test function and every data row.
    void init() { clearLog(); }

    // ---- Leftovers of an earlier run -----------------------------------------

    // A duplex pair that waits for a printer and one of whose sides the
    // operator removes by hand: the side left is reported once and kept,
    // not printed alone, however many printer queries follow.
    void aDuplexSideWhoseOtherSideWasRemovedIsKeptWithOneEvent()
    {
        // Removing index 0 (front of lone-a) and index 3 (back of lone-b) leaves the back of
        // lone-a and the front of lone-b, each without its other side.
        QCOMPARE(m_leftoverPairs.size(), 4);
        QVERIFY(QFile::remove(m_leftoverPairs[0])); // the front of one pair
        QVERIFY(QFile::remove(m_leftoverPairs[3])); // the back of the other
        const QStringList kept{m_leftoverPairs[1], m_leftoverPairs[2]};
        // Counts events naming this file; the space after the name keeps it from matching a longer
        // name that begins the same way.
        auto eventsFor = [](const QString &path) {
            return linesWith(QStringLiteral("EVTREG_ The duplex print file %1 ").arg(QFileInfo(path).fileName()))
                .size();
        };
        // No printers through two rounds: several queries pass, and still each side kept must have
        // one event, not one per query.
        QVERIFY(setPrinters({}));
        QVERIFY(setPrinters({}));
        for (const QString &path : kept)
            QCOMPARE(eventsFor(path), 1);

        // A printer that takes the size comes: nothing of them is queued.
        const QString s = serial();
        // A duplex model with 8x12 paper, which takes the duplex 6x8 size (see
        // modelRemapsOfTheMedia), reported twice so at least two merges see it.
        QVERIFY(setPrinters({record(s, E::VT25DUP_DEF, E::CSP_8x12)}));
        QVERIFY(setPrinters({record(s, E::VT25DUP_DEF, E::CSP_8x12)}));
        // No queued job may point at a leftover side, whether removed or kept.
        for (const ZovPrintJob *job : queue()->Jobs())
            QVERIFY2(!m_leftoverPairs.contains(job->ImagePath()), qPrintable(job->ImagePath()));
        for (const QString &path : kept) {
            QCOMPARE(eventsFor(path), 1);
            QVERIFY(QFile::exists(path));
            // Still the 2 prints committed in initTestCase: nothing was taken from the side kept.
            QCOMPARE(PreparedFileRecord::PrintsLeft(path), 2);
            QVERIFY(QFile::remove(path));
            // File and record both go, so later tests meet neither.
            PreparedFileRecord::Remove(path);
        }
        // Leaves no printer behind for the next test.
        QVERIFY(setPrinters({}));
    }

    // ---- Printer choice ------------------------------------------------------

    void noPrinterForTheSizeGivesNone()
    {
        const QString a = serial();
        const QString b = serial();
        // Only a has 6x4 paper; b has 6x8 paper but is DISCONNECTED.
        QVERIFY(setPrinters({record(a, E::KC, E::CSP_6x4), record(b, E::KC, E::CSP_6x8, 100, E::DISCONNECTED)}));
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_8x10, E::OVERCOAT_FINISH_GLOSSY), nullptr);
        // The one printer of 6x8 is disconnected.
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), nullptr);
        // A finish that no candidate offers.
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x4, E::OVERCOAT_FINISH_LUSTER), nullptr);
        // The only case with a connected printer holding the size and offering the finish.
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x4, E::OVERCOAT_FINISH_GLOSSY), printer(a));
    }

    void aPrinterWithoutPaperComesLast()
    {
        const QString empty = serial();
        const QString full = serial();
        // Otherwise the empty one would win: better media key, idle.
        QVERIFY(setPrinters({record(empty, E::KC, E::CSP_6x4, 0),
                             record(full, E::KC, E::CSP_6x8, 5, static_cast<E::ZovPrinterState>(1))}));
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x4, E::OVERCOAT_FINISH_GLOSSY), printer(full));
    }

    void sortKeysDecideTheHead()
    {
        // Media key: 6x4 media (2) before 6x8 media (3).
        const QString media64 = serial();
        const QString media68 = serial();
        // The 6x8 printer is reported first, so the report order is not what makes media64 win.
        QVERIFY(setPrinters({record(media68, E::KC, E::CSP_6x8), record(media64, E::KC, E::CSP_6x4)}));
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x4, E::OVERCOAT_FINISH_GLOSSY), printer(media64));

        // Same media: model key, LX7 (2) before VT15 (3).
        const QString vt15 = serial();
        const QString lx7 = serial();
        QVERIFY(setPrinters({record(vt15, E::KC, E::CSP_6x8), record(lx7, E::KD, E::CSP_6x8)}));
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(lx7));

        // Same model and media: the state, then the larger remaining count;
        // an error state other than disconnected still counts.
        const QString busy = serial();
        const QString idle = serial();
        const QString error = serial();
        // Same model, media and 100 prints: the three differ only in state, and the idle one is
        // reported last yet still wins.
        QVERIFY(setPrinters({record(error, E::KC, E::CSP_6x8, 100, static_cast<E::ZovPrinterState>(1100)),
                             record(busy, E::KC, E::CSP_6x8, 100, static_cast<E::ZovPrinterState>(1)),
                             record(idle, E::KC, E::CSP_6x8, 100)}));
        // Loads: all 0 on one image per print of 6x8 (whole): the head wins ties.
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(idle));
        // Alone for the size, the printer in this state is still returned rather than nullptr.
        QVERIFY(setPrinters({record(error, E::KC, E::CSP_6x8, 100, static_cast<E::ZovPrinterState>(1100))}));
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(error));
    }

    // size is the ordered size, jobs the load already registered for each printer, chosen the
    // index of the printer expected. In "head sheet full, peer half" the head's 2 jobs fill a
    // sheet and the peer's 1 leaves half a sheet open, so the peer wins; in "both full, peer
    // lighter" both are on whole sheets and 2 is less than 4.
    void peersShareByLoad_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("jobs");
        QTest::addColumn<int>("chosen");
        // Two 4x6 prints per 6x8 sheet: the head's half-filled sheet is
        // completed first, else a peer's.
        QTest::newRow("head half full") << int(E::CSP_6x4) << QList<int>{1, 0} << 0;
        QTest::newRow("head sheet full, peer half") << int(E::CSP_6x4) << QList<int>{2, 1} << 1;
        QTest::newRow("both full, peer lighter") << int(E::CSP_6x4) << QList<int>{4, 2} << 1;
        QTest::newRow("both empty") << int(E::CSP_6x4) << QList<int>{0, 0} << 0;
        // One 6x8 print per sheet: strictly smaller wins, ties keep the earlier.
        QTest::newRow("one per sheet") << int(E::CSP_6x8) << QList<int>{4, 2, 2} << 1;
        QTest::newRow("one per sheet, equal") << int(E::CSP_6x8) << QList<int>{3, 3, 3} << 0;
    }

    void peersShareByLoad()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, jobs);
        QFETCH(int, chosen);
        QList<ZovPrinterRecord> records;
        QStringList serials;
        for (int i = 0; i < jobs.size(); ++i) {
            serials << serial();
            // Remaining counts 100, 99, 98: printer 0 has the most and so is the head the rows
            // speak of.
            records << record(serials.last(), E::KC, E::CSP_6x8, 100 - i);
            // Loads are registered by serial before the printers are reported; the serials are
            // fresh, so each starts from zero.
            queue()->RegisterJobsForPrinter(serials.last(), jobs.at(i));
        }
        QVERIFY(setPrinters(records));
        QCOMPARE(m_app->GetCandidatePrinter(static_cast<E::ZovMediaSize>(size), E::OVERCOAT_FINISH_GLOSSY),
                 printer(serials.at(chosen)));
        // Exactly one such line per choice since init() cleared the log.
        QCOMPARE(linesWith(QStringLiteral("MORE THAN ONE CANDIDATE PRINTER")).size(), 1);
    }

    // Work spreads over every printer that can print the size, whatever its
    // model, by the work waiting for each.
    void differentModelsShareTheWork()
    {
        const QString vt15 = serial();
        const QString lx7 = serial();
        const QString pz270 = serial();
        // The third printer is of another model with 4x6 paper, and still counts as able to print
        // 6x4.
        QVERIFY(setPrinters({record(vt15, E::KC, E::CSP_6x4), record(lx7, E::KD, E::CSP_6x4),
                             record(pz270, E::PZ270, E::CSP_4x6)}));
        QMap<QString, int> shares;
        // Each choice registers one job for the printer chosen, so the next choice sees the new
        // loads; nine choices over three printers must come out three each.
        for (int i = 0; i < 9; ++i) {
            ZovPrinter *chosen = m_app->GetCandidatePrinter(E::CSP_6x4, E::OVERCOAT_FINISH_GLOSSY);
            QVERIFY(chosen);
            ++shares[chosen->SerialNumber()];
            queue()->RegisterJobsForPrinter(chosen->SerialNumber(), 1);
        }
        QCOMPARE(shares.value(vt15), 3);
        QCOMPARE(shares.value(lx7), 3);
        QCOMPARE(shares.value(pz270), 3);
    }

    // A printer in error or out of paper gets no work while another can take
    // it, however light its load.
    void printersThatCannotPrintGetNoWork_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("remaining");
        QTest::newRow("paper end") << 1100 << 100;
        QTest::newRow("cover open") << 1000 << 100;
        QTest::newRow("no prints left") << 0 << 0;
    }
    void printersThatCannotPrintGetNoWork()
    {
        QFETCH(int, state);
        QFETCH(int, remaining);
        const QString stuck = serial();
        const QString busy = serial();
        // stuck has no load at all; busy is printing with 5 jobs, yet busy must be chosen in every
        // row.
        QVERIFY(setPrinters({record(stuck, E::KC, E::CSP_6x8, remaining, static_cast<E::ZovPrinterState>(state)),
                             record(busy, E::KD, E::CSP_6x8, 100, E::PRINTING)}));
        queue()->RegisterJobsForPrinter(busy, 5);
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(busy));
    }

    // A printer that may still hold planes no START followed (blocked, as
    // a stop left it in the blocked printers' file) gets no new photo while
    // another printer of the size can take it, however idle it is; only
    // blocked printers for the size: the photo goes to it and waits. The
    // printer query alone, with nothing waiting, releases it once it
    // reports every buffer free, and its row's note goes with the block.
    // The release is made on a worker, never on the window's thread: what
    // it proves is said once, and lasting, before the list without the
    // printer is written.
    void aBlockedPrinterGetsNoPhotoUntilItHoldsNothing_data()
    {
        // counterAtSwitch is the life counter the printer reports once all its buffers are free;
        // the block line below records 500, so 500 means unchanged and 503 means moved. event is
        // the text the release must say, or empty for no event.
        QTest::addColumn<int>("counterAtSwitch");
        QTest::addColumn<QString>("event");
        QTest::newRow("counter where it was: released, nothing to say") << 500 << QString();
        QTest::newRow("counter moved: released, said once")
            << 503 << QStringLiteral("no longer holds the page it was blocked for and takes pages again. Its counter moved");
    }
    void aBlockedPrinterGetsNoPhotoUntilItHoldsNothing()
    {
        QFETCH(int, counterAtSwitch);
        QFETCH(QString, event);
        const QString blocked = serial();
        const QString other = serial();
        // One free buffer instead of the default two, counter 500, the value the block line also
        // carries.
        ZovPrinterRecord holding = record(blocked, E::KC, E::CSP_6x8);
        holding.freeBuffers = 1;
        holding.counterLife = 500;
        QVERIFY(setPrinters({holding, record(other, E::KC, E::CSP_6x8, 100, E::PRINTING)}));
        queue()->RegisterJobsForPrinter(other, 5);
        // Before the block file is read, the idle printer without load wins over the one printing
        // with 5 jobs.
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(blocked));

        // A folder per run, named with the serial, so the list file it holds starts empty of other
        // printers.
        const QString txt = QDir(m_program.path()).filePath(QStringLiteral("blocked-txt-") + blocked);
        QVERIFY(QDir().mkpath(txt));
        QFile list(QDir(txt).filePath(ZovPrintQueue::s_blockedPrintersFileName));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // One tab-separated line: the serial, 500, and 2.
        list.write(blocked.toUtf8() + "\t500\t2\n");
        list.close();
        // The queue takes its blocked printers from this folder; the serial is blocked from here
        // on.
        queue()->KeepBlockedPrintersIn(txt);
        QVERIFY(queue()->IsPrinterBlocked(blocked));
        // One more round of queries, so the printer's row gets its note from the block.
        QVERIFY(setPrinters({holding, record(other, E::KC, E::CSP_6x8, 100, E::PRINTING)}));
        QVERIFY(!printer(blocked)->Note().isEmpty());
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(other));
        // Alone for the size, it takes the photo, which waits for it.
        QVERIFY(setPrinters({holding}));
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(blocked));

        // Every write of the list: the thread that makes it, and the
        // release's events said by then.
        struct Write
        {
            QThread *thread;
            int eventsSaid;
        };
        QMutex writesMutex;
        QList<Write> writes;
        const QString releaseEvents = QStringLiteral("EVTREG_ Printer %1 ").arg(blocked);
        // Called for each durable write with its path; only writes of the blocked list are
        // recorded. The lambda captures locals by reference.
        DurableFile::s_writeSeam = [&](const QString &path) {
            if (QFileInfo(path).fileName() != ZovPrintQueue::s_blockedPrintersFileName)
                return;
            const int said = int(linesWith(releaseEvents).size());
            QMutexLocker locker(&writesMutex);
            writes.append({QThread::currentThread(), said});
        };
        // Clears the seam whenever this function returns, even on a failed check, so no later
        // write calls a lambda whose captured locals are gone.
        auto unhook = qScopeGuard([] { DurableFile::s_writeSeam = nullptr; });
        QSignalSpy released(queue(), &ZovPrintQueue::printerReleased);

        // Switched off and on: every buffer free, its counter where it was
        // or moved by a print of its own.
        holding.freeBuffers = 2;
        holding.counterLife = counterAtSwitch;
        {
            QMutexLocker locker(&m_recordsMutex);
            m_records = {holding, record(other, E::KC, E::CSP_6x8, 100, E::PRINTING)};
        }
        QTRY_VERIFY_WITH_TIMEOUT(!queue()->IsPrinterBlocked(blocked), ZOV_TEST_HANG_MS);
        QTRY_COMPARE_WITH_TIMEOUT(released.size(), 1, ZOV_TEST_HANG_MS);
        QCOMPARE(released.first().first().toString(), blocked);
        QVERIFY(printer(blocked)->Note().isEmpty());
        // More queries release nothing more.
        QVERIFY(setPrinters({holding, record(other, E::KC, E::CSP_6x8, 100, E::PRINTING)}));
        QCOMPARE(released.size(), 1);
        QVERIFY(!queue()->IsReleasing(blocked));
        // No longer blocked, the idle printer without load wins again over the printing one.
        QCOMPARE(m_app->GetCandidatePrinter(E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY), printer(blocked));
        {
            QMutexLocker locker(&writesMutex);
            // Exactly one write, on neither the test's thread nor the application's, and made with
            // the release's event already logged when there is one.
            QCOMPARE(writes.size(), 1);
            QVERIFY(writes.first().thread != QThread::currentThread());
            QVERIFY(writes.first().thread != m_app->thread());
            QCOMPARE(writes.first().eventsSaid, event.isEmpty() ? 0 : 1);
        }
        const QStringList said = linesWith(releaseEvents);
        if (event.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().contains(event), qPrintable(said.first()));
        }
        // Released by its buffers, the file says so across a stop.
        QVERIFY(list.open(QIODevice::ReadOnly));
        QVERIFY(!list.readAll().contains(blocked.toUtf8()));
        list.close();
    }

    // ---- Job preparation -------------------------------------------------------

    void aPreparedJobCarriesPrinterAndSettings()
    {
        const QString pz = serial();
        // A PZ270 with 4.5x8 paper, media class QXL and 50 prints.
        QVERIFY(setPrinters({record(pz, E::PZ270, E::CSP_4P5x8, 50, E::IDLE, E::QXL)}));
        settings()->SetResolution(E::RES_300_X_600DPI);
        settings()->SetHighDensity(true);
        settings()->SetDecurl(true);
        settings()->SetUseIcm(true);
        // The job is not queued: the unique_ptr deletes it when the test ends.
        std::unique_ptr<ZovPrintJob> job(m_app->PrepareJob(E::CSP_6x4, QStringLiteral("/x/a_4x6.jpg"), QString()));
        QVERIFY(job);
        // 36 characters without a brace.
        QCOMPARE(job->Id().size(), 36);
        QVERIFY(!job->Id().contains(QLatin1Char('{')));
        QCOMPARE(job->PrinterSerialNumber(), pz);
        QCOMPARE(job->PrinterModel(), E::PZ270);
        // 6x4 ordered on this printer becomes CSP_4x6_ON_4P5x6, while OriginalMedia keeps the size
        // as ordered.
        QCOMPARE(job->Media(), E::CSP_4x6_ON_4P5x6);
        QCOMPARE(job->OriginalMedia(), E::CSP_6x4);
        QVERIFY(!job->IsHighResolution()); // never on a PZ270
        QVERIFY(job->IsHighDensity());
        QVERIFY(job->IsDecurl());
        QVERIFY(!job->IsDuplex());
        QVERIFY(job->IsFront());
        QCOMPARE(job->Layout(), 1);
        QCOMPARE(job->ImagePath(), QStringLiteral("/x/a_4x6.jpg"));
        // The profile comes from the PZ270PD folder under the name the settings hold for it.
        QCOMPARE(job->IccProfile(), m_app->GetRepository()->GetColorProfileCompletePath(
                                        QStringLiteral("PZ270PD"), settings()->Pz270PdColorProfile()));
        // With ICM off the job carries no profile.
        settings()->SetUseIcm(false);
        std::unique_ptr<ZovPrintJob> plain(m_app->PrepareJob(E::CSP_6x4, QStringLiteral("/x/b.jpg"), QString()));
        QVERIFY(plain->IccProfile().isEmpty());
        // Settings go back to what later tests expect.
        settings()->SetUseIcm(true);
        settings()->SetResolution(E::RES_300DPI);
        settings()->SetHighDensity(false);
        settings()->SetDecurl(false);
    }

    void modelRemapsOfTheMedia_data()
    {
        // model and installed make the one printer reported, size is ordered, media is what the
        // job must carry.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("installed");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("media");
        QTest::newRow("6x8 on VT25") << int(E::KCB) << int(E::CSP_8x12) << int(E::CSP_6x8) << int(E::CSP_8x6);
        QTest::newRow("6x8 on VT450") << int(E::VT450) << int(E::CSP_8x12) << int(E::CSP_6x8) << int(E::CSP_8x6);
        QTest::newRow("6x8 on VT15") << int(E::KC) << int(E::CSP_6x8) << int(E::CSP_6x8) << int(E::CSP_6x8);
        QTest::newRow("4x4 on PZ270") << int(E::PZ270) << int(E::CSP_4x6) << int(E::CSP_4x4) << int(E::CSP_4x4_REAL);
        QTest::newRow("6x4 on PZ270 4x6") << int(E::PZ270) << int(E::CSP_4x6) << int(E::CSP_6x4) << int(E::CSP_4x6);
        QTest::newRow("6x4.5 on PZ270") << int(E::PZ270) << int(E::CSP_4P5x6) << int(E::CSP_6x4P5)
                                        << int(E::CSP_4P5x6);
        QTest::newRow("8x4 on PZ270") << int(E::PZ270) << int(E::CSP_4x8) << int(E::CSP_8x4) << int(E::CSP_4x8);
        QTest::newRow("duplex 6x8 on VT25D") << int(E::VT25DUP_DEF) << int(E::CSP_8x12) << int(E::CSP_6x8D)
                                             << int(E::CSP_8x6);
    }

    void modelRemapsOfTheMedia()
    {
        QFETCH(int, model);
        QFETCH(int, installed);
        QFETCH(int, size);
        QFETCH(int, media);
        // A fresh serial each row, so the printer of the previous row is reported DISCONNECTED and
        // cannot take the job.
        QVERIFY(setPrinters({record(serial(), static_cast<E::ZovDeviceIDs>(model),
                                    static_cast<E::ZovMediaSize>(installed))}));
        std::unique_ptr<ZovPrintJob> job(
            m_app->PrepareJob(static_cast<E::ZovMediaSize>(size), QStringLiteral("/x/a.jpg"), QString()));
        QVERIFY(job);
        QCOMPARE(int(job->Media()), media);
        QCOMPARE(int(job->OriginalMedia()), size);
    }

    void duplexSidesAlternatePerPrinter()
    {
        const QString a = serial();
        QVERIFY(setPrinters({record(a, E::VT25DUP_DEF, E::CSP_8x12)}));
        QList<bool> fronts;
        for (int i = 0; i < 4; ++i) {
            // Four jobs on one printer: the side flips with every job prepared, starting with a
            // front.
            std::unique_ptr<ZovPrintJob> job(m_app->PrepareJob(E::CSP_8x4D, QStringLiteral("/x/d.jpg"), QString()));
            QVERIFY(job);
            QVERIFY(job->IsDuplex());
            QCOMPARE(job->Media(), E::CSP_8x4);
            fronts << job->IsFront();
        }
        QCOMPARE(fronts, (QList<bool>{true, false, true, false}));
        // Another printer starts its own alternation with a front side.
        const QString b = serial();
        // a is dropped from the report, so b takes the next job and begins with a front of its
        // own.
        QVERIFY(setPrinters({record(b, E::VT25DUP_DEF, E::CSP_8x12)}));
        std::unique_ptr<ZovPrintJob> other(m_app->PrepareJob(E::CSP_8x4D, QStringLiteral("/x/d.jpg"), QString()));
        QCOMPARE(other->PrinterSerialNumber(), b);
        QVERIFY(other->IsFront());
    }

    void finishFallsBackWithoutThePattern()
    {
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8)}));
        // A pattern finish is asked for, with FINEMATTE as the standard finish.
        settings()->SetPartialMatteOvercoat(E::OVERCOAT_FINISH_PMATTE12);
        settings()->SetOvercoat(E::OVERCOAT_FINISH_FINEMATTE);
        std::unique_ptr<ZovPrintJob> job(
            m_app->PrepareJob(E::CSP_6x8, QStringLiteral("/x/a.jpg"), QStringLiteral("/borders/p/PMV.jpg")));
        QVERIFY(job);
        QCOMPARE(job->Overcoat(), E::OVERCOAT_FINISH_GLOSSY);
        QVERIFY(job->PatternImagePath().isEmpty());
        QCOMPARE(linesWith(QStringLiteral("Changing Overcoat(PM) From")).size(), 1);
        QCOMPARE(linesWith(QStringLiteral("Changing Overcoat From")).size(), 1);

        // The standard finish is offered: no second fallback.
        clearLog();
        // MATTE1 is offered, so it is kept and no line about the standard finish is logged.
        settings()->SetOvercoat(E::OVERCOAT_FINISH_MATTE1);
        job.reset(m_app->PrepareJob(E::CSP_6x8, QStringLiteral("/x/a.jpg"), QStringLiteral("/borders/p/PMV.jpg")));
        QCOMPARE(job->Overcoat(), E::OVERCOAT_FINISH_MATTE1);
        QCOMPARE(linesWith(QStringLiteral("Changing Overcoat From")).size(), 0);
        // The finishes go back for later tests.
        settings()->SetOvercoat(E::OVERCOAT_FINISH_GLOSSY);
        settings()->SetPartialMatteOvercoat(E::OVERCOAT_FINISH_PMATTE11);

        // No printer at all for the size.
        clearLog();
        QVERIFY(!m_app->PrepareJob(E::CSP_A4, QStringLiteral("/x/a.jpg"), QString()));
        // The line names the format and the file.
        QCOMPARE(linesWith(QStringLiteral("No printers found for printing format A4 (File: /x/a.jpg)")).size(), 1);
    }

    void noPaperGivesNoJob()
    {
        // The only printer for the size has 0 prints left.
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8, 0)}));
        settings()->SetMinRemainingPrintsErrorMessage(true);
        QVERIFY(!m_app->PrepareJob(E::CSP_6x8, QStringLiteral("/x/a.jpg"), QString()));
        const QStringList events = linesWith(QStringLiteral("EVTREG_"));
        QCOMPARE(events.size(), 1);
        // The expected text holds a right single quotation mark, U+2019, not an ASCII apostrophe.
        QVERIFY(events.first().contains(QString::fromUtf8("Print can\u2019t be fulfilled because of less media panel (Format: 6x8)")));
        clearLog();
        // With the message off there is still no job, only no event.
        settings()->SetMinRemainingPrintsErrorMessage(false);
        QVERIFY(!m_app->PrepareJob(E::CSP_6x8, QStringLiteral("/x/a.jpg"), QString()));
        QCOMPARE(linesWith(QStringLiteral("EVTREG_")).size(), 0);
        // A negative count passes.
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8, -3)}));
        std::unique_ptr<ZovPrintJob> job(m_app->PrepareJob(E::CSP_6x8, QStringLiteral("/x/a.jpg"), QString()));
        QVERIFY(job);
    }

    // ---- Crop results: copies, splits, multicut hold --------------------------

    void splitsAndCopiesOfACrop_data()
    {
        // size is the cropped size, quantity the copies setting, jobs the jobs expected. 8x4x3
        // gives three jobs per copy: 1 gives 3 and 2 gives 6; 8x10 gives one per copy, and a
        // quantity of 0 still gives one.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("jobs");
        QTest::newRow("8x4x3") << int(E::CSP_8x4x3) << 1 << 3;
        QTest::newRow("8x4x3 twice") << int(E::CSP_8x4x3) << 2 << 6;
        QTest::newRow("8x10 three copies") << int(E::CSP_8x10) << 3 << 3;
        QTest::newRow("8x10 quantity 0") << int(E::CSP_8x10) << 0 << 1;
    }

    void splitsAndCopiesOfACrop()
    {
        QFETCH(int, size);
        QFETCH(int, quantity);
        QFETCH(int, jobs);
        const QString s = serial();
        // One printer with 8x12 paper takes every size of the rows.
        QVERIFY(setPrinters({record(s, E::KCB, E::CSP_8x12)}));
        settings()->SetPrintsQuantity(quantity);
        const QString source = writeImage(QStringLiteral("split-source.jpg"));
        const QString prepared = m_program.filePath(QStringLiteral("split-prepared.jpg"));
        // Earlier tests leave jobs in the queue; only the ones after this count are checked.
        const int before = queue()->Jobs().size();

        ZovCropResult result;
        result.Success = true;
        result.SourceFilePath = source;
        result.CroppedFilePath = prepared;
        result.Media = static_cast<E::ZovMediaSize>(size);
        result.Size = QSize(600, 400);
        // The crop read this very file, so the source may go: it puts the
        // print file in place with what the station says it owes.
        result.SourceIdentity = FileIdentity::Of(source);
        // Puts the partial file in place under the prepared name with what PrintsOwed gives for
        // the size, and writes through the last argument what became of the source.
        QVERIFY(PreparedFileRecord::Commit(writeImage(QStringLiteral(".split-partial.jpg")), prepared,
                                           m_app->PrintsOwed(result.Media), {source, result.SourceIdentity},
                                           &result.SourceFate));
        // The source is gone because the identity matched.
        QCOMPARE(result.SourceFate, PreparedFileRecord::SourceDeleted);
        invokeCropFinished(result);
        // Set back at once, so a failing check below does not leave a quantity for later tests.
        settings()->SetPrintsQuantity(1);

        QVERIFY(!QFile::exists(source));
        const QList<ZovPrintJob *> queued = queue()->Jobs().mid(before);
        QCOMPARE(queued.size(), jobs);
        QSet<QString> ids;
        for (ZovPrintJob *job : queued) {
            ids.insert(job->Id());
            QCOMPARE(job->ImagePath(), prepared);
            // Each part of 8x4x3 is printed as 8x4; other sizes keep their own media on this
            // printer.
            QCOMPARE(job->Media(), size == E::CSP_8x4x3 ? E::CSP_8x4 : static_cast<E::ZovMediaSize>(size));
            QCOMPARE(job->OriginalMedia(), static_cast<E::ZovMediaSize>(size));
        }
        // Every job has its own id, even jobs of one prepared file.
        QCOMPARE(ids.size(), jobs);
        // The printer's load grows by exactly the jobs queued.
        QCOMPARE(queue()->GetNumberOfJobsForPrinter(s, E::Null, E::Null), jobs);
    }

    void aFailedCropKeepsTheSource()
    {
        QVERIFY(setPrinters({record(serial(), E::KCB, E::CSP_8x12)}));
        const QString source = writeImage(QStringLiteral("failed-source.jpg"));
        const int before = queue()->Jobs().size();
        ZovCropResult result;
        result.Success = false;
        result.SourceFilePath = source;
        result.CroppedFilePath = m_program.filePath(QStringLiteral("never-written.jpg"));
        result.Media = E::CSP_8x10;
        invokeCropFinished(result);
        QVERIFY(QFile::exists(source));
        QCOMPARE(queue()->Jobs().size(), before);
        // A failed crop logs three lines of the error and raises one event.
        QCOMPARE(linesWith(QStringLiteral("LMApplication::onCropFinished Cropping Error")).size(), 3);
        QCOMPARE(linesWith(QStringLiteral("EVTREG_")).size(), 1);

        // Reported as done, but the prepared file is missing: the source stays.
        clearLog();
        // The prepared file was never written: a success with no file gives no job and leaves the
        // source.
        result.Success = true;
        invokeCropFinished(result);
        QVERIFY(QFile::exists(source));
        QCOMPARE(queue()->Jobs().size(), before);
    }

    void aNameNoFileSystemTakesIsRefusedForIt()
    {
        QVERIFY(setPrinters({record(serial(), E::KCB, E::CSP_8x12)}));
        const QString source = writeImage(QStringLiteral("long-named-source.jpg"));
        clearLog();
        ZovCropResult result;
        result.SourceFilePath = source;
        // A name of 300 characters before the extension.
        result.CroppedFilePath = m_program.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".jpg"));
        result.Media = E::CSP_8x10;
        // The reason set here is what the event must speak of; Success stays at its default.
        result.Why = ZovCropResult::NameTooLong;
        invokeCropFinished(result);
        QVERIFY(QFile::exists(source));
        const QStringList events = linesWith(QStringLiteral("EVTREG_"));
        QCOMPARE(events.size(), 1);
        QVERIFY2(events.first().contains(QStringLiteral("long-named-source.jpg could not be printed: the name of its "
                                                        "print file is too long for the file system")),
                 qPrintable(events.first()));
        // Refused (not tried again while it is unchanged), not a full disk.
        QVERIFY(events.first().contains(QStringLiteral("it stays in its folder")));
        QVERIFY(!events.first().contains(QStringLiteral("disk")));
        QVERIFY(!events.first().contains(QStringLiteral("tried again")));
        QVERIFY(QFile::remove(source));
    }

    void aPreparedFileNoPrinterTookWaitsForOne()
    {
        const QString s = serial();
        // The only printer has 0 prints left and is in state 1100.
        QVERIFY(setPrinters({record(s, E::KCB, E::CSP_8x12, 0, static_cast<E::ZovPrinterState>(1100))}));
        const int before = queue()->Jobs().size();
        ZovCropResult result;
        result.Success = true;
        result.SourceFilePath = writeImage(QStringLiteral("late-source.jpg"));
        result.CroppedFilePath = writeImage(QStringLiteral("late_8x10.jpg"));
        result.Media = E::CSP_8x10;
        result.Size = QSize(600, 400);
        invokeCropFinished(result);
        QCOMPARE(queue()->Jobs().size(), before);
        QVERIFY(QFile::exists(result.CroppedFilePath));
        // The prepared file stays in place, logged once as kept for later.
        QCOMPARE(linesWith(QStringLiteral("kept for later")).size(), 1);

        // Paper loaded, the error gone: the printer takes it, once.
        QVERIFY(setPrinters({record(s, E::KCB, E::CSP_8x12, 40)}));
        QTRY_COMPARE_WITH_TIMEOUT(queue()->Jobs().size(), before + 1, ZOV_TEST_HANG_MS);
        QCOMPARE(queue()->Jobs().last()->ImagePath(), result.CroppedFilePath);
        // An error and a recovery once more: the file already queued is not queued a second time.
        QVERIFY(setPrinters({record(s, E::KCB, E::CSP_8x12, 40, static_cast<E::ZovPrinterState>(1100))}));
        QVERIFY(setPrinters({record(s, E::KCB, E::CSP_8x12, 40)}));
        QCOMPARE(queue()->Jobs().size(), before + 1);
    }

    void multicutJobsWaitForTheirTimer()
    {
        const QString s = serial();
        QVERIFY(setPrinters({record(s, E::KC, E::CSP_6x8)}));
        // Called directly so media-size timers exist for the printers now reported.
        QMetaObject::invokeMethod(m_app, "onPrintersAdded", Qt::DirectConnection);
        MediaSizeTimer *timer = nullptr;
        for (MediaSizeTimer *t : m_app->MediaSizeTimers()) {
            if (t->MediaSize() == E::CSP_6x4)
                timer = t;
        }
        QVERIFY(timer);
        // Hold time of one second.
        settings()->SetMultiCutSecsTimeout(1);
        const int before = queue()->Jobs().size();
        QElapsedTimer clock;
        for (int i = 0; i < 2; ++i) {
            ZovCropResult result;
            result.Success = true;
            result.SourceFilePath = writeImage(QStringLiteral("mc-source%1.jpg").arg(i));
            result.CroppedFilePath = writeImage(QStringLiteral("mc-prepared%1.jpg").arg(i));
            result.Media = E::CSP_6x4;
            result.Size = QSize(600, 400);
            invokeCropFinished(result);
            // Restarted after each crop, so the clock measures from the last one.
            clock.start();
            // Held and counted at once, not queued.
            QCOMPARE(queue()->Jobs().size(), before);
            // The hold is already counted on the printer's load, though no job is in the queue
            // yet.
            QCOMPARE(queue()->GetNumberOfJobsForPrinter(s, E::Null, E::Null), i + 1);
            QVERIFY(timer->IsActive());
            // The second crop comes 500 ms after the first, while the timer still runs.
            if (i == 0)
                QTest::qWait(500);
        }
        QTRY_COMPARE_WITH_TIMEOUT(queue()->Jobs().size(), before + 2, ZOV_TEST_HANG_MS);
        // Both arrived together, a full time-out after the last one.
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!timer->IsActive());
        // One firing of the timer released both jobs.
        QCOMPARE(linesWith(QStringLiteral("LMApplication::onMediaSizeTimer")).size(), 1);
        settings()->SetMultiCutSecsTimeout(0);
    }

    // The hold is only for sizes that can share a page on some connected
    // printer: 4x6 on 4x6 paper goes straight to the queue, 4x6 with a
    // printer of 6x8 paper connected is held.
    void multicutHoldOnlyWhereAPageCanBeShared()
    {
        const QString single = serial();
        // Only a 4x6 printer with 4x6 paper: no page here can take two prints.
        QVERIFY(setPrinters({record(single, E::KC, E::CSP_6x4)}));
        QMetaObject::invokeMethod(m_app, "onPrintersAdded", Qt::DirectConnection);
        MediaSizeTimer *timer = nullptr;
        for (MediaSizeTimer *t : m_app->MediaSizeTimers()) {
            if (t->MediaSize() == E::CSP_6x4)
                timer = t;
        }
        QVERIFY(timer);
        settings()->SetMultiCutSecsTimeout(1);
        const auto crop = [this](const QString &name) {
            ZovCropResult result;
            result.Success = true;
            result.SourceFilePath = writeImage(name + QStringLiteral("-source.jpg"));
            result.CroppedFilePath = writeImage(name + QStringLiteral("-prepared.jpg"));
            result.Media = E::CSP_6x4;
            result.Size = QSize(600, 400);
            invokeCropFinished(result);
        };
        int before = queue()->Jobs().size();
        crop(QStringLiteral("straight"));
        QCOMPARE(queue()->Jobs().size(), before + 1);
        QVERIFY(!timer->IsActive());
        // No timer was looked for at all.
        QCOMPARE(linesWith(QStringLiteral("TIMER FOUND")).size(), 0);

        const QString sharing = serial();
        // A printer with 6x8 paper joins, and 6x4 can share its page, so the same crop is now held
        // until the timer fires.
        QVERIFY(setPrinters({record(single, E::KC, E::CSP_6x4), record(sharing, E::KC, E::CSP_6x8)}));
        before = queue()->Jobs().size();
        crop(QStringLiteral("held"));
        QCOMPARE(queue()->Jobs().size(), before);
        QVERIFY(timer->IsActive());
        QTRY_COMPARE_WITH_TIMEOUT(queue()->Jobs().size(), before + 1, ZOV_TEST_HANG_MS);
        settings()->SetMultiCutSecsTimeout(0);
    }

    // A printer without work waiting takes the newest waiting job of the
    // most loaded printer, prepared again for it, until their loads are
    // within one job.
    void waitingWorkIsBalanced()
    {
        const QString vt15 = serial();
        const QString pz270 = serial();
        // Only the first printer is reported while the three jobs are made, so all three go to it.
        QVERIFY(setPrinters({record(vt15, E::KC, E::CSP_6x4)}));
        const int before = queue()->Jobs().size();
        QStringList files;
        for (int i = 0; i < 3; ++i) {
            files << writeImage(QStringLiteral("balance%1_4x6.jpg").arg(i));
            ZovPrintJob *job = m_app->PrepareJob(E::CSP_6x4, files.last(), QString());
            QVERIFY(job);
            queue()->AddJob(job);
            // Jobs prepared by hand are added and registered by hand, as the queue does not count
            // them itself here.
            queue()->RegisterJobsForPrinter(vt15, 1);
        }
        QVERIFY(setPrinters({record(vt15, E::KC, E::CSP_6x4), record(pz270, E::PZ270, E::CSP_4x6)}));
        // Loads are 3 and 0: the newest job moves, giving 2 and 1, within one of each other, so
        // balancing stops.
        QVERIFY(QMetaObject::invokeMethod(m_app, "balanceWaitingJobs", Qt::DirectConnection));
        const QList<ZovPrintJob *> jobs = queue()->Jobs().mid(before);
        QCOMPARE(jobs.size(), 3);
        QCOMPARE(jobs.at(0)->PrinterSerialNumber(), vt15);
        QCOMPARE(jobs.at(1)->PrinterSerialNumber(), vt15);
        // The moved job keeps its place and file but carries the new printer and its media.
        QCOMPARE(jobs.at(2)->PrinterSerialNumber(), pz270);
        QCOMPARE(jobs.at(2)->ImagePath(), files.at(2));
        QCOMPARE(jobs.at(2)->Media(), E::CSP_4x6);
        QCOMPARE(queue()->GetNumberOfJobsForPrinter(vt15, E::Null, E::Null), 2);
        QCOMPARE(queue()->GetNumberOfJobsForPrinter(pz270, E::Null, E::Null), 1);
        // Within one job of each other: nothing more moves.
        QVERIFY(QMetaObject::invokeMethod(m_app, "balanceWaitingJobs", Qt::DirectConnection));
        QCOMPARE(queue()->Jobs().mid(before).at(1)->PrinterSerialNumber(), vt15);
    }

    // The jobs of a printer that has not been able to print for the move
    // delay go to another printer that can print them, prepared again for
    // it, with an event; a printer that recovers in time keeps its jobs.
    void jobsOfAStuckPrinterMove()
    {
        const QString stuck = serial();
        const QString other = serial();
        QVERIFY(setPrinters({record(stuck, E::KC, E::CSP_6x4), record(other, E::PZ270, E::CSP_4x6)}));
        settings()->SetUseIcm(true);
        const int before = queue()->Jobs().size();
        const QString file = writeImage(QStringLiteral("stuck_4x6.jpg"));
        ZovPrintJob *job = m_app->PrepareJob(E::CSP_6x4, file, QString());
        QVERIFY(job);
        QCOMPARE(job->PrinterSerialNumber(), stuck);
        queue()->AddJob(job);
        queue()->RegisterJobsForPrinter(stuck, 1);
        const QString oldId = job->Id();

        // 400 ms before the jobs of a printer that cannot print move.
        m_app->SetJobMoveDelay(400);
        // Out of paper, but back before the delay: the job stays.
        QVERIFY(setPrinters({record(stuck, E::KC, E::CSP_6x4, 100, E::PAPER_END),
                             record(other, E::PZ270, E::CSP_4x6)}));
        QVERIFY(setPrinters({record(stuck, E::KC, E::CSP_6x4), record(other, E::PZ270, E::CSP_4x6)}));
        // Waits longer than the delay after the recovery: the job is still the same one.
        QTest::qWait(600);
        QCOMPARE(queue()->Jobs().at(before)->Id(), oldId);

        // Out of paper for longer: the job moves to the PZ270.
        QVERIFY(setPrinters({record(stuck, E::KC, E::CSP_6x4, 100, E::PAPER_END),
                             record(other, E::PZ270, E::CSP_4x6)}));
        // The move puts a new job, with a new id, at the same place in the queue.
        QTRY_VERIFY_WITH_TIMEOUT(queue()->Jobs().at(before)->Id() != oldId, ZOV_TEST_HANG_MS);
        m_app->SetJobMoveDelay(LMApplication::s_defaultJobMoveDelay);
        const ZovPrintJob *moved = queue()->Jobs().at(before);
        QCOMPARE(moved->PrinterSerialNumber(), other);
        QCOMPARE(moved->PrinterModel(), E::PZ270);
        QCOMPARE(moved->Media(), E::CSP_4x6);
        QCOMPARE(moved->OriginalMedia(), E::CSP_6x4);
        QCOMPARE(moved->ImagePath(), file);
        // The profile of the new printer, as getColorProfilePath gives it with all three flags
        // off.
        QCOMPARE(moved->IccProfile(), m_app->getColorProfilePath(E::PZ270, false, false, false));
        QCOMPARE(queue()->GetNumberOfJobsForPrinter(stuck, E::Null, E::Null), 0);
        // (Jobs of earlier tests whose printers are gone may move there too.)
        QVERIFY(queue()->GetNumberOfJobsForPrinter(other, E::Null, E::Null) >= 1);
        // Only the event for this file: jobs of earlier tests may move in the same round.
        const QStringList events =
            linesWith(QStringLiteral("moved from printer")).filter(QStringLiteral("stuck_4x6.jpg"));
        QCOMPARE(events.size(), 1);
        QVERIFY(events.first().startsWith(QStringLiteral("EVTREG_")));
        QVERIFY(events.first().contains(stuck) && events.first().contains(other));
        settings()->SetUseIcm(false);
    }

    // ---- Watch folders ----------------------------------------------------------

    void onlyTheStationsOwnNamesAreSkipped_data()
    {
        // name is a file name, valid whether it must pass. Matching is case-sensitive: test.txt
        // and FrameV.png are skipped, Test.txt and framev.png are not.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        for (const char *name : {".", "..", "test.txt", "FrameH.png", "FrameV.png", "PMH.jpg", "PMV.jpg",
                                 "photo.jpgtvdownload", "tvdownload"})
            QTest::newRow(name) << QString::fromLatin1(name) << false;
        for (const char *name : {"Test.txt", "framev.png", "pmh.jpg", "photo.jpg", "notes.txt", "folder",
                                 "tvdownload.jpg"})
            QTest::newRow(name) << QString::fromLatin1(name) << true;
    }

    void onlyTheStationsOwnNamesAreSkipped()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        // Starts at the opposite of the expected value, so a call that writes nothing fails the
        // comparison.
        bool result = !valid;
        QVERIFY(QMetaObject::invokeMethod(m_app, "IsValidFile", Qt::DirectConnection, Q_RETURN_ARG(bool, result),
                                          Q_ARG(QString, name)));
        QCOMPARE(result, valid);
    }

    void filesAreHandedOverInNameOrderWithFreeTargets()
    {
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8)}));
        QMetaObject::invokeMethod(m_app, "onPrintersAdded", Qt::DirectConnection);
        // The 6x8 folder under the default directory, made and watched once the printer is added.
        const QString folder = FileSystemHelper::PathCombine(m_app->DefaultLMDirectory(), QStringLiteral("6x8"));
        QVERIFY(m_app->GetFileSystemWatcher()->IsWatched(folder));
        const QString queueFolder = LMApplication::GetQueueFolderPath();
        // A prepared file of a job not yet printed holds the usual name of x.
        QVERIFY(!writeImage(queueFolder + QStringLiteral("/x_6x8.jpg")).isEmpty());
        for (const char *name : {"b.JPG", "a.png", "x.jpg", "x.png", "test.txt"})
            QVERIFY(!writeImage(folder + QLatin1Char('/') + QString::fromLatin1(name)).isEmpty());
        // Dropped together: on a slow machine the first written would
        // otherwise settle a look earlier than the others and go first.
        const QDateTime dropped = QDateTime::currentDateTime();
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(dropped, QFileDevice::FileModificationTime));
        }
        ZovImageCropper *cropper = m_app->GetImageCropper();
        // Four files: test.txt is left out, and b.JPG is taken despite its upper-case extension.
        QTRY_COMPARE_WITH_TIMEOUT(cropper->WaitingCount(), 4, ZOV_TEST_HANG_MS);
        const QStringList targets = cropper->GetPendingTargets();
        QStringList names;
        for (const QString &t : targets)
            names << QFileInfo(t).fileName();
        // Name order: a, b, x.jpg and then x.png, the two x files on choices 2 and 3 because the
        // plain name is taken.
        QCOMPARE(names, (QStringList{"a_6x8.jpg", "b_6x8.jpg", "x-2_6x8.jpg", "x-3_6x8.jpg"}));
        for (const QString &t : targets)
            QCOMPARE(QFileInfo(t).absolutePath(), QDir(queueFolder).absolutePath());
    }

    void discardedFilesStayAndAreRecordedOnce()
    {
        // The only 5x7 printer is in an error state.
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_5x7, 100, static_cast<E::ZovPrinterState>(1100))}));
        QMetaObject::invokeMethod(m_app, "onPrintersAdded", Qt::DirectConnection);
        const QString folder = FileSystemHelper::PathCombine(m_app->DefaultLMDirectory(), QStringLiteral("5x7"));
        const QString file = folder + QStringLiteral("/p.jpg");
        QVERIFY(QImage(10, 10, QImage::Format_RGB32).save(file, "JPEG"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->DiscardedFiles().value(E::CSP_5x7).contains(file), ZOV_TEST_HANG_MS);
        // Number of folder looks done so far; the forced look below must raise it.
        const int looks = m_app->FolderLooksDone();
        QMetaObject::invokeMethod(m_app, "onDirectoryChanged", Qt::DirectConnection, Q_ARG(QString, folder));
        QTRY_VERIFY_WITH_TIMEOUT(m_app->FolderLooksDone() > looks, ZOV_TEST_HANG_MS);
        // Looking at the folder again does not add the file a second time.
        QCOMPARE(m_app->DiscardedFiles().value(E::CSP_5x7).count(file), 1);
        QVERIFY(QFile::exists(file));
        // Discarded files are never handed to the cropper.
        QVERIFY(!m_app->GetImageCropper()->IsSourceAccepted(file));
    }

    void preparedFileNamesCarryTheirSize_data()
    {
        // name is a prepared-file name, size what must be read from it. The size can hold an
        // underscore, centimetres map to the inch size, and a name with no stem before the size,
        // or that is not a jpg, gives Null.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("4x6") << "photo_4x6.jpg" << int(E::CSP_6x4);
        QTest::newRow("renamed") << "photo-2_4x6.jpg" << int(E::CSP_6x4);
        QTest::newRow("underscores") << "my_photo_4x4_2IN.jpg" << int(E::CSP_4x4_2IN);
        QTest::newRow("centimetres") << "photo_10x15.jpg" << int(E::CSP_6x4);
        QTest::newRow("two-up name") << "p_(4x8)x2.jpg" << int(E::CSP_8x4x2);
        QTest::newRow("no size") << "photo.jpg" << int(E::Null);
        QTest::newRow("size alone") << "_4x6.jpg" << int(E::Null);
        QTest::newRow("not a jpg") << "photo_4x6.png" << int(E::Null);
    }

    void preparedFileNamesCarryTheirSize()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QCOMPARE(int(LMApplication::MediaSizeFromPreparedName(name)), size);
    }

    // Prepared-file names stay within the bytes allowed (the file system's
    // limit less room for the names made from them), cut between whole
    // characters, carry their size, and stay apart when they begin alike.
    void preparedFileNamesFitTheFileSystem_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("whole");
        // U+5199 takes 3 bytes in UTF-8: 70 of them are 210 bytes and fit whole, 84 are 252 and do
        // not.
        const QString cjk = QString(70, QChar(0x5199)) + QStringLiteral(".jpg");
        QTest::newRow("short") << QStringLiteral("photo.jpg") << 1 << true;
        QTest::newRow("short, second choice") << QStringLiteral("photo.jpg") << 2 << true;
        QTest::newRow("250 bytes") << QString(250, QLatin1Char('a')) + QStringLiteral(".jpg") << 1 << false;
        // A .png source still gets a .jpg name, with -12 before the size.
        QTest::newRow("250 bytes, 12th choice") << QString(250, QLatin1Char('a')) + QStringLiteral(".png") << 12 << false;
        QTest::newRow("70 CJK characters") << cjk << 1 << true;
        QTest::newRow("84 CJK characters") << QString(84, QChar(0x5199)) + QStringLiteral(".jpg") << 1 << false;
        QString wide;
        // Characters outside the basic plane, 4 bytes each in UTF-8: 60 of them are 240 bytes.
        for (int i = 0; i < 60; ++i)
            wide += QString::fromUcs4(U"\U00020000", 1);
        QTest::newRow("60 letters of four bytes") << wide + QStringLiteral(".jpg") << 1 << false;
        // 120 é of 2 bytes each, 240 bytes, with a blank and brackets in the rest of the name.
        QTest::newRow("accents and blanks")
            << QString(120, QChar(0xe9)) + QStringLiteral(" b(1).jpeg") << 3 << false;
    }

    void preparedFileNamesFitTheFileSystem()
    {
        QFETCH(QString, source);
        QFETCH(int, choice);
        QFETCH(bool, whole);
        const QString queue = LMApplication::GetQueueFolderPath();
        const int max = PreparedFileName::MaxBytes(queue);
        // The limit is the file system's name length less s_derivedNameBytes kept free for names
        // made from the prepared one.
        QCOMPARE(max, FileSystemHelper::NameMax(queue) - PreparedFileName::s_derivedNameBytes);
        const QString name = PreparedFileName::Make(source, QStringLiteral("4x6"), choice, max);
        const QByteArray bytes = name.toUtf8();
        QVERIFY2(bytes.size() <= max, qPrintable(QString::number(bytes.size())));
        QVERIFY(!name.contains(QChar::ReplacementCharacter));
        // The bytes round-trip to the same text, so no character was split by the cut.
        QCOMPARE(QString::fromUtf8(bytes), name);
        QCOMPARE(int(LMApplication::MediaSizeFromPreparedName(name)), int(E::CSP_6x4));
        const QString stem = FileSystemHelper::GetFileNameWithoutExtension(source);
        // The tail always ends in _4x6.jpg; choices above 1 add -N before it, so choice 12 gives
        // -12_4x6.jpg.
        const QString tail = (choice > 1 ? QStringLiteral("-%1").arg(choice) : QString()) + QStringLiteral("_4x6.jpg");
        if (whole) {
            QCOMPARE(name, stem + tail);
        } else {
            // The beginning of the name, whole characters, then the mark.
            QVERIFY(name.endsWith(tail));
            // A cut name is the kept start of the stem, a dash, s_hashDigits digits and then the
            // tail, so the kept part is the name less the tail, the dash and the digits.
            const QString kept = name.left(name.size() - tail.size() - 1 - PreparedFileName::s_hashDigits);
            QVERIFY2(kept.size() > 40 && stem.startsWith(kept), qPrintable(name));
            QVERIFY(!kept.isEmpty() && !kept.back().isHighSurrogate());
            QCOMPARE(name.at(kept.size()), QLatin1Char('-'));
            // Cut as late as the limit allows.
            QVERIFY(bytes.size() > max - 4);
        }
        // The prepared file, its record and its archive name can be made.
        QVERIFY(QDir().mkpath(queue));
        // Made inside the queue folder, so the writes below meet the same file system limit, and
        // removed when the test ends.
        QTemporaryDir dir(queue + QStringLiteral("/names-XXXXXX"));
        const QString path = dir.filePath(name);
        QVERIFY(writeImage(path, 8, 8) == path);
        // The record made from the name can be written and read back.
        QVERIFY(PreparedFileRecord::SetPrintsLeft(path, 1));
        QCOMPARE(PreparedFileRecord::PrintsLeft(path), 1);
        ZovImageArchiver archiver(nullptr, dir.filePath(QStringLiteral("archive")));
        QVERIFY(archiver.Archive(path, E::CSP_6x4));
    }

    void longNamesThatBeginAlikeStayApart()
    {
        const QString queue = LMApplication::GetQueueFolderPath();
        const QString prefix(200, QLatin1Char('p'));
        QStringList names;
        // Alike up to their last character; the last two differ only in a
        // character that is replaced in the name.
        for (const char *last : {"a", "b", "_", "?"})
            names << m_app->ReserveQueueTarget(prefix + QString(59, QLatin1Char('x')) + QLatin1String(last)
                                                   + QStringLiteral(".jpg"),
                                               QStringLiteral("4x6"));
        for (const QString &name : std::as_const(names)) {
            QVERIFY(QFileInfo(name).fileName().startsWith(prefix));
            // Apart by their own names, not by a second choice.
            QVERIFY2(!name.endsWith(QStringLiteral("-2_4x6.jpg")), qPrintable(name));
            QVERIFY(QFileInfo(name).fileName().toUtf8().size() <= PreparedFileName::MaxBytes(queue));
            QCOMPARE(names.count(name), 1);
            // Releases each reservation so later tests can take these names again.
            m_app->ReleaseQueueTarget(name);
        }
    }

    void foldersFollowMetricsAndTheAdditionalFolder()
    {
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_5x7)}));
        FileSystemWatcher *watcher = m_app->GetFileSystemWatcher();
        const QDir base(m_app->DefaultLMDirectory());
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("5x7"))));
        QVERIFY(!writeImage(base.filePath(QStringLiteral("5x7/keep.jpg"))).isEmpty());
        // The watcher is rebuilt for the 5x7 folder and its file.
        m_app->ReinitializeFileSystemWatcher();
        QVERIFY(watcher->IsWatched(base.filePath(QStringLiteral("5x7"))));

        // Centimetres: empty inch folders go, the centimetre folders come and
        // the files of the inch folders move to them. A file that cannot
        // move (its name is taken there) is said, with the folder to use, and
        // its inch folder stays watched until it is empty.
        QVERIFY(QDir().mkpath(base.filePath(QStringLiteral("13x18"))));
        // clash.jpg in both folders, so the one in 5x7 cannot move to 13x18.
        for (const char *clash : {"13x18/clash.jpg", "5x7/clash.jpg"})
            QVERIFY(!writeImage(base.filePath(QLatin1String(clash))).isEmpty());
        clearLog();
        settings()->SetMetrics(E::Cm);
        m_app->ReinitializeFileSystemWatcher();
        QVERIFY(QFileInfo(base.filePath(QStringLiteral("13x18"))).isDir());
        QVERIFY(watcher->IsWatched(base.filePath(QStringLiteral("13x18"))));
        // An inch folder left empty is removed.
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("3.5x5"))));
        QVERIFY(QFile::exists(base.filePath(QStringLiteral("13x18/keep.jpg"))));
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("5x7/keep.jpg"))));
        QVERIFY(QFile::exists(base.filePath(QStringLiteral("5x7/clash.jpg"))));
        QVERIFY(watcher->IsWatched(base.filePath(QStringLiteral("5x7"))));
        // One line names clash.jpg: an event giving the 13x18 folder to use.
        const QStringList unmoved = linesWith(QStringLiteral("clash.jpg"));
        QCOMPARE(unmoved.size(), 1);
        QVERIFY(unmoved.first().startsWith(QStringLiteral("EVTREG_")));
        QVERIFY2(unmoved.first().contains(QDir::toNativeSeparators(base.filePath(QStringLiteral("13x18")))),
                 qPrintable(unmoved.first()));
        // One event saying 5x7 moved to 13x18, with native separators.
        const QStringList moved = linesWith(QStringLiteral("EVTREG_ The metrics changed:"));
        QCOMPARE(moved.size(), 1);
        QVERIFY2(moved.first().contains(QDir::toNativeSeparators(base.filePath(QStringLiteral("5x7"))) + QStringLiteral(" moved to ")
                                        + QDir::toNativeSeparators(base.filePath(QStringLiteral("13x18")))),
                 qPrintable(moved.first()));
        QVERIFY(QFileInfo(base.filePath(QStringLiteral("archive"))).isDir());
        QVERIFY(QFileInfo(base.filePath(QStringLiteral("queue"))).isDir());
        // Both clash files go, so 13x18 can be emptied on the way back.
        QVERIFY(QFile::remove(base.filePath(QStringLiteral("5x7/clash.jpg"))));
        QVERIFY(QFile::remove(base.filePath(QStringLiteral("13x18/clash.jpg"))));

        // Back to inches: the centimetre folder, emptied by the move, goes.
        settings()->SetMetrics(E::Inches);
        m_app->ReinitializeFileSystemWatcher();
        // Emptied by moving keep.jpg back, the centimetre folder is removed.
        QVERIFY(!QFileInfo::exists(base.filePath(QStringLiteral("13x18"))));
        QVERIFY(watcher->IsWatched(base.filePath(QStringLiteral("5x7"))));
        QVERIFY(QFile::exists(base.filePath(QStringLiteral("5x7/keep.jpg"))));

        // An additional folder: its size folders are made and watched, and a
        // file already lying there is taken.
        QTemporaryDir extra;
        QVERIFY(QDir().mkpath(extra.filePath(QStringLiteral("5x7"))));
        const QString waiting = writeImage(extra.filePath(QStringLiteral("5x7/waiting.jpg")));
        QVERIFY(!waiting.isEmpty());
        settings()->SetAdditionalLMPath(extra.path());
        m_app->InitializeAdditionLMPath();
        QCOMPARE(watcher->AdditionalBasePath(), extra.path());
        QVERIFY(watcher->IsWatched(extra.filePath(QStringLiteral("5x7"))));
        // Size folders are made in the additional folder, 3.5x5 among them.
        QVERIFY(QFileInfo(extra.filePath(QStringLiteral("3.5x5"))).isDir());
        // The file already lying there is taken, polled for because the look is not immediate.
        QTRY_VERIFY_WITH_TIMEOUT(m_app->GetImageCropper()->IsSourceAccepted(waiting), ZOV_TEST_HANG_MS);

        // Cleared again: empty folders there go, the rest stays unwatched.
        settings()->SetAdditionalLMPath(QString());
        m_app->InitializeAdditionLMPath();
        // The empty size folders there go, the file with its folder stays but is no longer
        // watched, and the default folders keep their watch.
        QVERIFY(!QFileInfo::exists(extra.filePath(QStringLiteral("3.5x5"))));
        QVERIFY(QFile::exists(waiting));
        QVERIFY(!watcher->IsWatched(extra.filePath(QStringLiteral("5x7"))));
        QVERIFY(watcher->IsWatched(base.filePath(QStringLiteral("5x7"))));
    }

    // ---- Start and stop ------------------------------------------------------------

    void pausesAreIndependent()
    {
        // Printing on first, so the checks below start from a known state.
        m_app->ResumePrinting();
        // Pause stops the queue and the manager but leaves printing on.
        m_app->Pause();
        QVERIFY(!queue()->IsRunning());
        QVERIFY(!m_app->GetZovManager()->IsRunning());
        QVERIFY(queue()->IsPrintingRunning());
        // The printing pause of initTestCase is restored before Run, and Run leaves it paused.
        m_app->PausePrinting();
        m_app->Run();
        QVERIFY(queue()->IsRunning());
        QVERIFY(m_app->GetZovManager()->IsRunning());
        QVERIFY(!queue()->IsPrintingRunning());
    }

    void theQueueFolderGoesOnlyWhenEmpty()
    {
        const QString queueFolder = LMApplication::GetQueueFolderPath();
        // Starts from an empty queue folder.
        QVERIFY(QDir(queueFolder).removeRecursively());
        QVERIFY(QDir().mkpath(queueFolder));
        const QString kept = queueFolder + QStringLiteral("/kept_4x6.jpg");
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(kept, "JPEG"));
        // A file is still there, so the folder and the file stay.
        m_app->CleanQueue();
        QVERIFY(QFile::exists(kept));
        QVERIFY(QFile::remove(kept));
        // Empty now, the folder goes.
        m_app->CleanQueue();
        QVERIFY(!QFileInfo::exists(queueFolder));
        // Made again for later tests, here and after the window.
        QVERIFY(QDir().mkpath(queueFolder));

        // The main window's closing handler tidies the folder too.
        MainWindow window;
        // Logs one line and removes the empty folder, as CleanQueue does.
        window.onClosing();
        QCOMPARE(linesWith(QStringLiteral("MainWindow::onClosing")).size(), 1);
        QVERIFY(!QFileInfo::exists(queueFolder));
        QVERIFY(QDir().mkpath(queueFolder));
    }

    void anExceptionInAnEventHandlerIsLogged()
    {
        Thrower thrower;
        thrower.setObjectName(QStringLiteral("thrower"));
        QEvent event(QEvent::User);
        // The exception is caught and logged, and the send returns false.
        QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
        QStringList lines = linesWith(QStringLiteral("Error boom sending event"));
        QCOMPARE(lines.size(), 1);
        // The line names the object by its object name.
        QVERIFY(lines.first().contains(QStringLiteral("to object thrower (")));
        thrower.standard = false;
        // A thrown int is logged as unknown.
        QVERIFY(!QCoreApplication::sendEvent(&thrower, &event));
        QCOMPARE(linesWith(QStringLiteral("Error <unknown> sending event")).size(), 1);
        // The next event is delivered normally.
        QEvent other(QEvent::Timer);
        QCoreApplication::sendEvent(&thrower, &other);
        // Still two lines in all: the timer event logged nothing.
        QCOMPARE(linesWith(QStringLiteral("sending event")).size(), 2);
    }

    void theChooserStoresItsCodes()
    {
        // Lists and one profile package beside the program.
        QVERIFY(FileSystemHelper::WriteTextFile(m_program.filePath(QStringLiteral("languages.txt")),
                                                QStringLiteral("en_US;English\nit_IT;Italiano\n")));
        QVERIFY(FileSystemHelper::WriteTextFile(m_program.filePath(QStringLiteral("regions.txt")),
                                                QStringLiteral("Europe;Europe\nUS;United States\n")));
        // A profile package for the region US and the folder VT15.
        const QString package = m_program.filePath(QStringLiteral("icc_packages/US/VT15"));
        QVERIFY(QDir().mkpath(package));
        QVERIFY(FileSystemHelper::WriteTextFile(package + QStringLiteral("/VT15_cAM.icm"), QStringLiteral("icc")));

        {
            LanguageChooserDialog rejected;
            // The single shot runs once exec's event loop starts; Escape rejects the dialog and
            // the region stays as it was.
            QTimer::singleShot(0, &rejected, [&rejected] { QTest::keyClick(&rejected, Qt::Key_Escape); });
            QCOMPARE(rejected.exec(), int(QDialog::Rejected));
            QCOMPARE(settings()->Region(), QStringLiteral("Europe"));
        }

        LanguageChooserDialog chooser;
        QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("cmbLanguage"))->count(), 2);
        auto *region = chooser.findChild<QComboBox *>(QStringLiteral("cmbRegion"));
        // The first region is selected at first; index 1 picks US and the second language it_IT.
        QCOMPARE(region->currentIndex(), 0);
        region->setCurrentIndex(1);
        chooser.findChild<QComboBox *>(QStringLiteral("cmbLanguage"))->setCurrentIndex(1);
        QTimer::singleShot(0, &chooser, [&chooser] {
            chooser.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        QCOMPARE(settings()->Language(), QStringLiteral("it_IT"));
        QCOMPARE(settings()->Region(), QStringLiteral("US"));
        // The profile of the package for the region chosen is stored in the settings.
        QCOMPARE(settings()->Vt15ColorProfile(), QStringLiteral("VT15_cAM.icm"));
        QVERIFY(QFile::exists(m_app->GetRepository()->GetColorProfileCompletePath(QStringLiteral("VT15"),
                                                                                  QStringLiteral("VT15_cAM.icm"))));
        // Saved: read back from the file.
        settings()->SetRegion(QStringLiteral("changed"));
        QVERIFY(m_app->GetRepository()->ReloadSettings());
        QCOMPARE(settings()->Region(), QStringLiteral("US"));
    }

    void theChooserWithoutRegionsKeepsTheProfiles()
    {
        // An empty regions file, so no region to choose.
        QVERIFY(FileSystemHelper::WriteTextFile(m_program.filePath(QStringLiteral("regions.txt")), QString()));
        const QString package = m_program.filePath(QStringLiteral("icc_packages/US/VT15"));
        QVERIFY(QDir().mkpath(package));
        QVERIFY(FileSystemHelper::WriteTextFile(package + QStringLiteral("/VT15_cAM.icm"), QStringLiteral("icc")));
        const QString icc = m_app->GetRepository()->GetColorProfilesFolderPath();
        QVERIFY(QDir().mkpath(icc + QStringLiteral("/VT15")));
        // A profile of the station's own, which must survive.
        QVERIFY(FileSystemHelper::WriteTextFile(icc + QStringLiteral("/VT15/own.icm"), QStringLiteral("own")));

        LanguageChooserDialog chooser;
        QCOMPARE(chooser.findChild<QComboBox *>(QStringLiteral("cmbRegion"))->count(), 0);
        QTimer::singleShot(0, &chooser, [&chooser] {
            chooser.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        // Accepted with no region, the stored region is empty.
        QCOMPARE(settings()->Region(), QString());
        // The packages folder did not replace the station's profiles.
        QVERIFY(QFile::exists(icc + QStringLiteral("/VT15/own.icm")));
        QVERIFY(!QFileInfo::exists(icc + QStringLiteral("/US")));
    }

    // Last: an installed translation changes the texts other tests look for.
    void translationsOfTheChosenLanguage()
    {
        // A language with no translation file: loading fails and logs it.
        settings()->SetLanguage(QStringLiteral("xx_XX"));
        QVERIFY(!m_app->LoadTranslations());
        // The log line has two spaces before false.
        QCOMPARE(linesWith(QStringLiteral("Translations file loaded:  false")).size(), 1);
        QVERIFY(QFileInfo(m_program.filePath(QStringLiteral("translations"))).isDir());

        // The Italian translation built beside the tests is copied into the program's translations
        // folder.
        QVERIFY(QFile::copy(QStringLiteral(ZOV_TEST_BIN_DIR "/translations/lmapp_it_IT.qm"),
                            m_program.filePath(QStringLiteral("translations/lmapp_it_IT.qm"))));
        settings()->SetLanguage(QStringLiteral("it_IT"));
        QVERIFY(m_app->LoadTranslations());
        // A printer with 0 prints, so preparing the job raises the no-paper event, now in Italian.
        QVERIFY(setPrinters({record(serial(), E::KC, E::CSP_6x8, 0)}));
        settings()->SetMinRemainingPrintsErrorMessage(true);
        clearLog();
        QVERIFY(!m_app->PrepareJob(E::CSP_6x8, QStringLiteral("/x/a.jpg"), QString()));
        const QStringList events = linesWith(QStringLiteral("EVTREG_"));
        QCOMPARE(events.size(), 1);
        QVERIFY2(events.first().contains(QStringLiteral("carta insufficiente (Formato: 6x8)")), qPrintable(events.first()));
    }

    // Puts back the handler replaced in initTestCase.
    void cleanupTestCase() { qInstallMessageHandler(s_previousHandler); }
};

int main(int argc, char *argv[])
{
    // A throwaway folder for XDG_DATA_HOME, set before the application is built so its data goes
    // there; locals are destroyed in reverse order, so this folder is removed after the
    // application and the test object.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    LMApplication app(argc, argv);
    // The test object only borrows the application built just above.
    TestJobs test(&app);
    // Runs the slots in declaration order, with init() before each.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app_jobs.moc"
