// The print queue with a scripted printer interface (sending, pausing, the
// send timer, pending counts, image lifetime, events) and the archive of
// printed images.

#include "DurableFile.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "PreparedFileRecord.h"
#include "PrinterTestSupport.h"
#include "SettingsModel.h"
#include "ZovImageArchiver.h"
#include "ZovInterface.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

using E = ZovEnums;

namespace {

// While set, flushing a folder fails (as on a disk that reports an I/O
// error): a rename has then put a new file in place, but the write that
// made it reports failure.
std::atomic<bool> s_failFolderFlush{false};
// Above 0: the flush of a folder that this many flushes of folders from now
// make fails (once).
std::atomic<int> s_failFolderFlushIn{0};
// At 0 or above: that many flushes of folders pass, then every one fails.
std::atomic<int> s_folderFlushesBeforeFailing{-1};

} // namespace

// Every flush of this test program passes here first.
extern "C" int fsync(int fd)
{
    using Real = int (*)(int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    struct stat st;
    if ((s_failFolderFlush || s_failFolderFlushIn > 0) && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)
        && (s_failFolderFlush || --s_failFolderFlushIn == 0)) {
        errno = EIO;
        return -1;
    }
    if (s_folderFlushesBeforeFailing >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        int before = s_folderFlushesBeforeFailing.load();
        while (before > 0 && !s_folderFlushesBeforeFailing.compare_exchange_weak(before, before - 1)) {
        }
        if (before == 0) {
            errno = EIO;
            return -1;
        }
    }
    return real(fd);
}

namespace {

// Makes a folder refuse new entries and the removal of its entries, also
// for root (false when the file system cannot).
bool setReadOnlyFolder(const QString &folder, bool readOnly)
{
    if (::geteuid() == 0)
        return QProcess::execute(QStringLiteral("chattr"), {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), folder})
               == 0;
    return QFile::setPermissions(folder, readOnly ? QFile::ReadOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A printer interface whose runs return scripted results and remember what
// they were given. Runs on the queue's worker thread.
class ScriptedInterface : public ZovInterface
{
public:
    using ZovInterface::Print;

    ZovPrintRunResult Print(const ZovPrintRunInput &input) override
    {
        entered.fetchAndAddOrdered(1);
        if (blockRuns)
            gate.acquire();
        QMutexLocker locker(&mutex);
        inputs.append(input);
        runTimes.append(clock.elapsed());
        if (!pages.isEmpty()) {
            // A page of these jobs, through the steps a real run takes.
            const std::function<ZovPrintRunResult(const ZovPrintRunInput &)> page = pages.takeFirst();
            locker.unlock();
            return page(input);
        }
        return results.isEmpty() ? ZovPrintRunResult() : results.takeFirst();
    }
    void script(const ZovPrintRunResult &result)
    {
        QMutexLocker locker(&mutex);
        results.append(result);
    }
    int runs()
    {
        QMutexLocker locker(&mutex);
        return inputs.size();
    }

    QMutex mutex;
    QList<ZovPrintRunResult> results;
    // Runs that go through the record steps of a page (before results).
    QList<std::function<ZovPrintRunResult(const ZovPrintRunInput &)>> pages;
    QList<ZovPrintRunInput> inputs;
    QList<qint64> runTimes;
    QElapsedTimer clock;
    std::atomic<bool> blockRuns{false};
    QSemaphore gate;
    QAtomicInt entered;
};

ZovPrintRunResult printed(const QStringList &ids)
{
    ZovPrintRunResult r;
    r.printedIds = ids;
    return r;
}

// What a row of afterAFaultAndASwitchEveryPhotoPrintsOnce does to its
// printer A first.
enum Fault {
    // Every START of a page lost: A is blocked with the page open, and
    // makes a print of its own while it is blocked.
    OwnPrintWhileBlocked,
    // A page held (its mark cannot be written), A unplugged and the job
    // moved to printer B; A comes back holding the planes ...
    HeldMovedBack,
    // ... or was switched off meanwhile.
    HeldMovedSwitchedOff,
    // One reading of A's free buffers above what A has; a switch off and
    // on, and a restart.
    BuffersReadHigh,
    // A held page across a restart.
    HeldAcrossRestart,
    // The station starts while A prints, and the next START is lost.
    StartLostAfterAStartWhilePrinting,
    // The station stops after the planes went, before the mark; the
    // restart finds A holding them.
    StoppedBeforeTheMark,
};

// How late the emulated printers of these tests may show a START.
constexpr qint64 s_emulatedShowMs = 300;

// While it lives the queue prints to the emulated printers through an
// interface of its own; afterwards no run is left that could use that
// interface, and the queue has the scripted one back.
class EmulatedPrinting
{
public:
    EmulatedPrinting(ZovPrintQueue *queue, ZovInterface *scripted) : m_queue(queue), m_scripted(scripted)
    {
        m_printerInterface.Init();
        m_printerInterface.SetPageSpacing(0);
        // The emulated printers show a START at once unless told otherwise.
        m_printerInterface.SetStartShowMs(s_emulatedShowMs);
        m_queue->SetInterface(&m_printerInterface);
    }
    ~EmulatedPrinting()
    {
        m_queue->PausePrinting();
        m_queue->WaitForRun(ZOV_TEST_HANG_MS);
        m_queue->SetInterface(m_scripted);
        m_queue->ResumePrinting();
    }
    EmulatedPrinting(const EmulatedPrinting &) = delete;
    ZovInterface &Interface() { return m_printerInterface; }
    EmulatedPrinting &operator=(const EmulatedPrinting &) = delete;

private:
    ZovPrintQueue *m_queue;
    ZovInterface *m_scripted;
    ZovInterface m_printerInterface;
};

} // namespace

class TestPrintQueue : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScriptedInterface *m_interface = nullptr;
    ZovImageArchiver *m_archiver = nullptr;
    ZovPrintQueue *m_queue = nullptr;

    SettingsModel *settings() { return LMApplication::getLMApplication()->GetRepository()->GetSettings(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    ZovPrintJob *job(const QString &id, const QString &image, const QString &serial = QStringLiteral("P1"))
    {
        auto *j = new ZovPrintJob(id);
        j->SetImagePath(image);
        j->SetPrinterSerialNumber(serial);
        j->SetMedia(E::CSP_6x4);
        j->SetOriginalMedia(E::CSP_6x4);
        return j;
    }
    // A job for a 6x8 page of the VT330 with the serial number `serial`.
    ZovPrintJob *vt330Job(const QString &id, const QString &image, const QString &serial)
    {
        ZovPrintJob *j = job(id, image, serial);
        j->SetPrinterModel(E::VT330_DEF);
        j->SetMedia(E::CSP_6x8);
        j->SetOriginalMedia(E::CSP_6x8);
        return j;
    }
    // The emulated printer's life counter now (-1 when it cannot be read).
    static int lifeCounter(int printer)
    {
        zovemu_printer_config config;
        return zovemu_get_config(printer, &config) == 0 ? config.counter_life : -1;
    }
    bool waitForResults(QSignalSpy &spy, int count)
    {
        QElapsedTimer t;
        t.start();
        while (spy.count() < count && t.elapsed() < ZOV_TEST_HANG_MS)
            spy.wait(50);
        return spy.count() >= count;
    }
    // Files below the archive root.
    QStringList archived() const
    {
        QStringList files;
        QDirIterator it(path(QStringLiteral("archive")), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
        return files;
    }

    // The queue as a start of the station makes it, over the scripted
    // interface and the archive.
    ZovPrintQueue *newQueue()
    {
        auto *queue = new ZovPrintQueue(nullptr, settings());
        queue->SetInterface(m_interface);
        queue->SetArchiver(m_archiver);
        queue->SetProgramFolder(Repository::GetAppDirectory());
        queue->KeepBlockedPrintersIn(Repository::GetDataDirectory() + QStringLiteral("/txt"));
        queue->SetSendInterval(30);
        return queue;
    }

private slots:
    void init()
    {
        m_interface = new ScriptedInterface;
        m_interface->clock.start();
        m_archiver = new ZovImageArchiver(nullptr, path(QStringLiteral("archive")));
        m_queue = newQueue();
        settings()->SetMetrics(E::Inches);
    }
    void cleanup()
    {
        m_interface->blockRuns = false;
        m_interface->gate.release(100);
        m_queue->WaitForRun(ZOV_TEST_HANG_MS);
        delete m_queue;
        delete m_archiver;
        delete m_interface;
        QDir(path(QStringLiteral("archive"))).removeRecursively();
    }

    void imageLifetime_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archiving") << true;
        QTest::newRow("deleting") << false;
    }
    void imageLifetime()
    {
        QFETCH(bool, archive);
        settings()->SetArchiveImages(archive);
        const QString shared = path(QStringLiteral("shared.jpg"));
        const QString single = path(QStringLiteral("single.jpg"));
        const QString pattern = path(QStringLiteral("pattern.png"));
        QVERIFY(PrinterTest::WriteImage(shared, 20, 10));
        QVERIFY(PrinterTest::WriteImage(single, 20, 10));
        QVERIFY(PrinterTest::WriteImage(pattern, 20, 10));

        ZovPrintJob *a = job(QStringLiteral("a"), shared);
        ZovPrintJob *b = a->Duplicate();
        ZovPrintJob *c = job(QStringLiteral("c"), single);
        c->SetOvercoat(E::OVERCOAT_FINISH_PMATTE11);
        c->SetPatternImagePath(pattern);
        c->SetOriginalMedia(E::CSP_8x4x2);
        m_queue->AddJobs({a, b, c});
        const QString bId = b->Id();

        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        m_interface->script(printed({QStringLiteral("a")}));
        QVERIFY(waitForResults(handled, 1));
        QVERIFY(QFile::exists(shared)); // b still names it
        QCOMPARE(m_queue->Jobs().size(), 2);

        m_interface->script(printed({bId, QStringLiteral("c")}));
        QVERIFY(waitForResults(handled, 2));
        QVERIFY(m_queue->Jobs().isEmpty());
        QVERIFY(!QFile::exists(shared));
        QVERIFY(!QFile::exists(single));
        QVERIFY(QFile::exists(pattern)); // pattern files are never touched
        const QStringList files = archived();
        if (archive) {
            QCOMPARE(files.size(), 2);
            // The archive folder is named after the job's original size.
            QCOMPARE(files.filter(QStringLiteral("/(4x8)x2/")).size(), 1);
            QCOMPARE(files.filter(QStringLiteral("/4x6/")).size(), 1);
        } else {
            QVERIFY(files.isEmpty());
        }

        // The list is empty: the send timer has stopped.
        const int runs = m_interface->runs();
        QTest::qWait(150);
        QCOMPARE(m_interface->runs(), runs);
    }

    void runsGetValues()
    {
        settings()->SetTwoInchesCutOffset(7);
        QVERIFY(PrinterTest::WriteImage(path(QStringLiteral("v.jpg")), 20, 10));
        ZovPrintJob *j = job(QStringLiteral("v"), path(QStringLiteral("v.jpg")), QStringLiteral("SER"));
        j->SetIsHighDensity(true);
        j->SetIccProfile(QStringLiteral("/x/y.icc"));
        m_queue->AddJob(j);
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        QVERIFY(waitForResults(handled, 1));
        const ZovPrintRunInput input = m_interface->inputs.first();
        QCOMPARE(input.twoInchesCutOffset, 7);
        QCOMPARE(input.appDirectory, Repository::GetAppDirectory());
        QCOMPARE(input.jobs.size(), 1);
        QCOMPARE(input.jobs.first().id, QStringLiteral("v"));
        QCOMPARE(input.jobs.first().printerSerialNumber, QStringLiteral("SER"));
        QVERIFY(input.jobs.first().highDensity);
        QCOMPARE(input.jobs.first().iccProfile, QStringLiteral("/x/y.icc"));
        settings()->SetTwoInchesCutOffset(0);
    }

    void pausesStopSending()
    {
        m_queue->AddJob(job(QStringLiteral("p"), path(QStringLiteral("p.jpg"))));
        m_queue->PausePrinting();
        QTest::qWait(150);
        QCOMPARE(m_interface->runs(), 0);
        m_queue->ResumePrinting();
        m_queue->Pause();
        QTest::qWait(150);
        QCOMPARE(m_interface->runs(), 0);
        m_queue->Run();
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() > 0, ZOV_TEST_HANG_MS);
        // Nothing printed: the job stays and is offered again.
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() > 2, ZOV_TEST_HANG_MS);
        QCOMPARE(m_queue->Jobs().size(), 1);
    }

    // The first job waiting starts the send timer; further jobs do not
    // restart it, and each queued job asks for a run: under a steady stream
    // of jobs printing goes on. The send interval is put out of reach, so
    // that every run seen was asked for by a job.
    void streamDoesNotHoldPrintingBack()
    {
        const int never = 60 * 60 * 1000;
        m_queue->SetSendInterval(never);
        // The first job is sent on its own, without waiting for the timer.
        m_queue->AddJob(job(QStringLiteral("0"), path(QStringLiteral("x.jpg"))));
        QTRY_COMPARE_WITH_TIMEOUT(m_interface->runs(), 1, ZOV_TEST_HANG_MS);
        QCOMPARE(m_interface->inputs.first().jobs.size(), 1);
        for (int i = 1; i < 8; ++i) {
            m_queue->AddJob(job(QString::number(i), path(QStringLiteral("x.jpg"))));
            QTest::qWait(100); // a steady stream
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() >= 2, ZOV_TEST_HANG_MS);
        // The send timer is not restarted by the jobs of the stream.
        const QTimer *sendTimer = nullptr;
        for (const QTimer *timer : m_queue->findChildren<QTimer *>()) {
            if (!timer->isSingleShot())
                sendTimer = timer;
        }
        QVERIFY(sendTimer && sendTimer->isActive());
        QCOMPARE(sendTimer->interval(), never);
    }

    // The timer alone still sends: nothing asks for a run, the tick does.
    void ticksWithoutRequests()
    {
        m_queue->SetSendInterval(300);
        m_queue->PausePrinting();
        const qint64 added = m_interface->clock.elapsed();
        m_queue->AddJob(job(QStringLiteral("t"), path(QStringLiteral("t.jpg"))));
        QTest::qWait(50);
        m_queue->ResumePrinting();
        QCOMPARE(m_interface->runs(), 0);
        // (the tick goes on: a busy test may look only after a second run)
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() >= 1, ZOV_TEST_HANG_MS);
        QVERIFY(m_interface->runTimes.first() - added >= 250);
    }

    // A printer that waited only for the spacing between its pages gets its
    // next run when the spacing ends, long before the next tick; a printer
    // that becomes ready asks for a run too.
    void runsFollowPrinterReadiness()
    {
        // The tick out of reach of a busy machine: every run seen was asked for.
        m_queue->SetSendInterval(60 * 60 * 1000);
        ZovPrintRunResult spacing;
        spacing.nextPageInMs = 200;
        m_interface->script(spacing);
        m_queue->AddJob(job(QStringLiteral("n"), path(QStringLiteral("n.jpg"))));
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() == 2, ZOV_TEST_HANG_MS);
        QVERIFY2(m_interface->runTimes.at(1) - m_interface->runTimes.at(0) >= 180,
                 qPrintable(QString::number(m_interface->runTimes.at(1) - m_interface->runTimes.at(0))));
        QTest::qWait(300);
        QCOMPARE(m_interface->runs(), 2); // nothing more until the tick
        m_queue->PrinterReady();
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() == 3, ZOV_TEST_HANG_MS);
    }

    // A job replaced in its place: the counts follow it; refused during a run.
    void replacedJob()
    {
        m_queue->SetSendInterval(5000);
        m_queue->PausePrinting();
        ZovPrintJob *a = job(QStringLiteral("a"), path(QStringLiteral("a.jpg")), QStringLiteral("P1"));
        ZovPrintJob *b = job(QStringLiteral("b"), path(QStringLiteral("b.jpg")), QStringLiteral("P1"));
        m_queue->AddJobs({a, b});
        m_queue->RegisterJobsForPrinter(QStringLiteral("P1"), 2);
        auto *moved = job(QStringLiteral("a2"), path(QStringLiteral("a.jpg")), QStringLiteral("P2"));
        QPointer<ZovPrintJob> old(a);
        QVERIFY(m_queue->ReplaceJob(a, moved));
        QCOMPARE(m_queue->Jobs(), (QList<ZovPrintJob *>{moved, b}));
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("P1"), E::Null, E::Null), 1);
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("P2"), E::Null, E::Null), 1);
        QTRY_VERIFY_WITH_TIMEOUT(old.isNull(), ZOV_TEST_HANG_MS);
        auto *stranger = job(QStringLiteral("s"), path(QStringLiteral("s.jpg")), QStringLiteral("P3"));
        QVERIFY(!m_queue->ReplaceJob(stranger, moved));
        delete stranger;

        m_interface->blockRuns = true;
        m_queue->ResumePrinting();
        m_queue->PrinterReady();
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->IsPrintRunning(), ZOV_TEST_HANG_MS);
        auto *late = job(QStringLiteral("b2"), path(QStringLiteral("b.jpg")), QStringLiteral("P2"));
        QVERIFY(!m_queue->ReplaceJob(b, late));
        QCOMPARE(m_queue->Jobs().last(), b);
        delete late;
    }

    void oneRunAtATime()
    {
        m_interface->blockRuns = true;
        m_queue->AddJob(job(QStringLiteral("r"), path(QStringLiteral("r.jpg"))));
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->IsPrintRunning(), ZOV_TEST_HANG_MS);
        QTest::qWait(200); // several ticks while the run is blocked
        QCOMPARE(m_interface->entered.loadAcquire(), 1);
        // A job added during the run joins the next run only.
        m_queue->AddJob(job(QStringLiteral("s"), path(QStringLiteral("s.jpg"))));
        m_interface->gate.release(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->entered.loadAcquire() == 2, ZOV_TEST_HANG_MS);
        m_interface->gate.release(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_interface->runs() == 2, ZOV_TEST_HANG_MS);
        QCOMPARE(m_interface->inputs.at(0).jobs.size(), 1);
        QCOMPARE(m_interface->inputs.at(1).jobs.size(), 2);
    }

    void pendingCounts()
    {
        QVERIFY(PrinterTest::WriteImage(path(QStringLiteral("c1.jpg")), 20, 10));
        QVERIFY(PrinterTest::WriteImage(path(QStringLiteral("c2.jpg")), 20, 10));
        settings()->SetArchiveImages(false);
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("never"), E::CSP_6x4, E::CSP_6x8), 0);
        m_queue->RegisterJobsForPrinter(QStringLiteral("P1"), 2);
        m_queue->RegisterJobsForPrinter(QStringLiteral("P1"), 1);
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("P1"), E::CSP_6x4, E::CSP_6x8), 3);
        m_queue->AddJobs({job(QStringLiteral("c1"), path(QStringLiteral("c1.jpg"))),
                          job(QStringLiteral("c2"), path(QStringLiteral("c2.jpg")))});
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        m_interface->script(printed({QStringLiteral("unknown")}));
        QVERIFY(waitForResults(handled, 1));
        QCOMPARE(m_queue->Jobs().size(), 2);
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("P1"), E::Null, E::Null), 3);
        m_interface->script(printed({QStringLiteral("c1"), QStringLiteral("c2")}));
        QVERIFY(waitForResults(handled, 2));
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("P1"), E::CSP_8x4, E::CSP_8x12), 1);
    }

    void eventsOncePerJob()
    {
        PrinterTest::LogCapture log;
        QVERIFY(PrinterTest::WriteImage(path(QStringLiteral("w.jpg")), 20, 10));
        ZovPrintJob *gone = job(QStringLiteral("gone"), path(QStringLiteral("gone.jpg")), QStringLiteral("P9"));
        ZovPrintJob *waiting = job(QStringLiteral("waiting"), path(QStringLiteral("w.jpg")), QStringLiteral("P7"));
        m_queue->RegisterJobsForPrinter(QStringLiteral("P9"), 1);
        m_queue->AddJobs({gone, waiting});

        ZovPrintRunResult first;
        first.removedIds = QStringList{QStringLiteral("gone")};
        first.notices = {{QStringLiteral("gone"), ZovJobNotice::ImageMissing, QStringLiteral("P9")},
                         {QStringLiteral("waiting"), ZovJobNotice::PrinterNotConnected, QStringLiteral("P7")}};
        ZovPrintRunResult again;
        again.notices = {{QStringLiteral("waiting"), ZovJobNotice::PrinterNotConnected, QStringLiteral("P7")}};
        ZovPrintRunResult other;
        other.notices = {{QStringLiteral("waiting"), ZovJobNotice::SizeNotOffered, QStringLiteral("P7")}};
        m_interface->script(first);
        m_interface->script(again);
        m_interface->script(other);
        m_interface->script(again);

        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        QVERIFY(waitForResults(handled, 4));
        QCOMPARE(m_queue->Jobs().size(), 1);
        QCOMPARE(m_queue->Jobs().first()->Id(), QStringLiteral("waiting"));
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("P9"), E::Null, E::Null), 0);

        const QStringList events = PrinterTest::LogCapture::Events();
        QCOMPARE(events.size(), 3);
        QVERIFY(events.at(0).contains(QStringLiteral("gone.jpg")));
        QVERIFY(events.at(0).contains(QStringLiteral("P9")));
        QVERIFY(events.at(1).contains(QStringLiteral("P7")));
        QVERIFY(events.at(1).contains(QStringLiteral("not connected")));
        QVERIFY(events.at(1).contains(QStringLiteral("4x6")));
        QVERIFY(events.at(2).contains(QStringLiteral("does not offer the format 4x6")));
    }

    // A job whose page can never be composed leaves the queue after a few
    // tries with an event; its file stays, and the printer's next job prints.
    void uncomposableJobLeavesTheQueue()
    {
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT330", "A", "MT00310");
        ZovInterface printerInterface;
        printerInterface.Init();
        printerInterface.SetPageSpacing(0);
        m_queue->SetInterface(&printerInterface);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;

        const QString badFile = path(QStringLiteral("bad.jpg"));
        const QString goodFile = path(QStringLiteral("good.jpg"));
        QFile broken(badFile);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        QVERIFY(broken.write("not an image") > 0);
        broken.close();
        const QColor goodColour(30, 200, 40);
        QVERIFY(PrinterTest::WriteImage(goodFile, 60, 40, goodColour));
        QList<ZovPrintJob *> jobs{job(QStringLiteral("bad"), badFile, QStringLiteral("A")),
                                  job(QStringLiteral("good"), goodFile, QStringLiteral("A"))};
        for (ZovPrintJob *j : jobs) {
            j->SetPrinterModel(E::VT330_DEF);
            j->SetMedia(E::CSP_6x8);
            j->SetOriginalMedia(E::CSP_6x8);
        }
        m_queue->RegisterJobsForPrinter(QStringLiteral("A"), 2);
        m_queue->AddJobs(jobs);

        int composeFailures = 0;
        const QMetaObject::Connection counting =
            connect(m_queue, &ZovPrintQueue::printResultHandled, this, [&](const ZovPrintRunResult &result) {
                composeFailures += result.composeFailedIds.contains(QStringLiteral("bad")) ? 1 : 0;
            });
        // Even when a check fails, no run may outlive the local interface.
        auto restore = qScopeGuard([&] {
            m_queue->PausePrinting();
            m_queue->WaitForRun(ZOV_TEST_HANG_MS);
            disconnect(counting);
            m_queue->SetInterface(m_interface);
        });
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));

        QCOMPARE(composeFailures, ZovPrintQueue::s_composeAttempts);
        const QStringList events = PrinterTest::LogCapture::Events().filter(QStringLiteral("could not be composed"));
        QCOMPARE(events.size(), 1);
        QVERIFY(events.first().contains(QStringLiteral("bad.jpg")));
        QVERIFY(events.first().contains(QStringLiteral("printer A")));
        // The only copy of the file is left alone; the printed one is gone.
        QVERIFY(QFile::exists(badFile));
        QVERIFY(!QFile::exists(goodFile));
        QCOMPARE(m_queue->GetNumberOfJobsForPrinter(QStringLiteral("A"), E::Null, E::Null), 0);

        // The good job's page reached the printer.
        QCOMPARE(zovemu_page_count(printer), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(printer, 0, &page), 0);
        QVERIFY2(page.ok, page.error);
        unsigned char rgb[3] = {0, 0, 0};
        QCOMPARE(zovemu_page_pixel(printer, 0, page.width / 2, page.height / 2, rgb), 0);
        QVERIFY(qAbs(rgb[0] - goodColour.red()) < 40 && qAbs(rgb[1] - goodColour.green()) < 40
                && qAbs(rgb[2] - goodColour.blue()) < 40);
    }

    // A count or a mark whose write failed only at the folder's flush is on
    // the disk all the same. Written again when the next page is due, the
    // count says what it said then (a photo owed 3 copies gets all 3), and a
    // page whose mark failed does not leave that mark behind as a page that
    // may have printed.
    void aWriteThatFailedAfterItsRenameIsNotCountedTwice()
    {
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const QString file = path(QStringLiteral("owed_4x6.jpg"));
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        QVERIFY(PreparedFileRecord::Commit(file, file, 3, {}));
        QCOMPARE(PreparedFileRecord::PrintsLeft(file), 3);

        ZovPrintJob *first = job(QStringLiteral("c1"), file);
        ZovPrintJob *second = first->Duplicate();
        ZovPrintJob *third = first->Duplicate();
        const QStringList ids{first->Id(), second->Id(), third->Id()};
        auto restore = qScopeGuard([] { s_failFolderFlush = false; });
        // What the record says at each step of the runs.
        QList<int> left;
        QList<bool> marked;
        // `failAt`: the step whose folder flush fails.
        const auto page = [&](const QString &id, const QString &failAt) {
            return [&, id, failAt](const ZovPrintRunInput &input) {
                ZovPrintRunResult result;
                const QStringList ids{id};
                if (!input.pageReady(ids))
                    return result;
                left.append(PreparedFileRecord::PrintsLeft(file));
                s_failFolderFlush = failAt == QLatin1String("mark");
                const bool sending = input.pageSending(ids, QStringLiteral("P1"), PageFate::Count());
                s_failFolderFlush = false;
                marked.append(PreparedFileRecord::SendingOf(file).IsSet());
                if (!sending) {
                    input.pageNotSent(ids);
                    return result;
                }
                s_failFolderFlush = failAt == QLatin1String("count");
                input.pageSent(ids);
                s_failFolderFlush = false;
                left.append(PreparedFileRecord::PrintsLeft(file));
                result.printedIds = ids;
                return result;
            };
        };
        m_interface->pages = {page(ids[0], QStringLiteral("count")), page(ids[1], QStringLiteral("mark")),
                              page(ids[1], QString()), page(ids[2], QString())};
        m_queue->AddJobs({first, second, third});
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));

        // Before and after each page: the first count reached the disk
        // although its write failed, and was not lowered again.
        QCOMPARE(left, (QList<int>{3, 2, 2, 2, 1, 1, 0}));
        // The page whose mark failed was not sent, and left no mark.
        QCOMPARE(marked, (QList<bool>{true, false, true, true}));
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(file)));
        // The failed count was reported once, as a print that came and whose
        // count waits; the failed mark once, as a page that waits.
        const QStringList events = PrinterTest::LogCapture::Events();
        QCOMPARE(events.filter(QStringLiteral("owed_4x6.jpg is not printed for now")).size(), 1);
        QCOMPARE(events.filter(QStringLiteral("A page of the print file owed_4x6.jpg printed, but its count could not be "
                                              "written"))
                     .size(),
                 1);
    }

    // A printed file that can neither be released nor moved aside is marked
    // as printed; when even its record cannot be written, the operator is
    // told that, once, and never that it is marked.
    void aPrintedFileSetAsideSaysWhatWasDone_data()
    {
        QTest::addColumn<bool>("writable");
        QTest::newRow("its record can be written") << true;
        QTest::newRow("nothing in its folder can be written") << false;
    }
    void aPrintedFileSetAsideSaysWhatWasDone()
    {
        QFETCH(bool, writable);
        const QString folder = path(QStringLiteral("aside"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/done_4x6.jpg");
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 2));
        // No "printed" folder can be made beside it.
        QFile blocker(ZovPrintQueue::PrintedFolderOf(file));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        if (!writable && !setReadOnlyFolder(folder, true))
            QSKIP("this file system cannot keep a folder's entries");
        auto restore = qScopeGuard([&] { setReadOnlyFolder(folder, false); });
        PrinterTest::LogCapture log;
        QCOMPARE(m_queue->SetAsidePrinted(file, false), file);
        setReadOnlyFolder(folder, false);

        QVERIFY(QFile::exists(file));
        QCOMPARE(PreparedFileRecord::PrintsLeft(file), writable ? 0 : 2);
        const QStringList events = PrinterTest::LogCapture::Events();
        QCOMPARE(events.size(), 1);
        QVERIFY(events.first().contains(QStringLiteral("done_4x6.jpg")));
        QCOMPARE(events.first().contains(QStringLiteral("it is marked as printed")), writable);
        QCOMPARE(events.first().contains(QStringLiteral("could not be marked as printed")), !writable);
    }

    // A printed file the archive refused goes aside marked to be archived
    // by the next start: the mark is on the disk before the file has its
    // name there, so a stop at any moment leaves no file there unmarked.
    void aPrintedFileSetAsideIsMarkedBeforeItMoves()
    {
        const QString folder = path(QStringLiteral("marked-aside"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/refused_4x6.jpg");
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        QStringList markedAtRename;
        DurableFile::s_noReplaceSeams.withoutRenameNoReplace = true;
        DurableFile::s_noReplaceSeams.beforeNewName = [&markedAtRename](const QByteArray &to) {
            const QString target = QFile::decodeName(to);
            if (QFileInfo::exists(ZovPrintQueue::ArchiveMarkOf(target)))
                markedAtRename << target;
        };
        auto restore = qScopeGuard([] { DurableFile::s_noReplaceSeams = {}; });
        PrinterTest::LogCapture log;
        const QString target = m_queue->SetAsidePrinted(file, true);
        restore.dismiss();
        DurableFile::s_noReplaceSeams = {};
        QCOMPARE(target, ZovPrintQueue::PrintedFolderOf(file) + QStringLiteral("/refused_4x6.jpg"));
        QCOMPARE(markedAtRename, QStringList{target});
        QCOMPARE(ZovPrintQueue::AwaitingArchive(folder), QStringList{target});
        QVERIFY(!QFile::exists(file));
    }

    // What a start does with a file's mark, the same for the application's
    // start and the walk: a mark with its printer's counter is left to the
    // print queue; one without counts its page as printed, the file kept
    // in "printed" and said, before the count falls; a count that cannot be
    // written leaves the file waiting, said, with the count it must come to.
    void aStartSettlesTheMarkItFinds_data()
    {
        QTest::addColumn<int>("counter"); // -2: no mark
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("countFails");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("leftAfter");
        QTest::addColumn<QString>("said");
        QTest::newRow("no mark") << -2 << 1 << false << int(ZovPrintQueue::FoundNone) << 1 << QString();
        QTest::newRow("a counter") << 5000 << 1 << false << int(ZovPrintQueue::FoundByCounter) << 1 << QString();
        QTest::newRow("no counter") << -1 << 1 << false << int(ZovPrintQueue::FoundCounted) << 0
                                    << QStringLiteral("may have printed: it is not printed again");
        QTest::newRow("no counter, prints left") << -1 << 3 << false << int(ZovPrintQueue::FoundCounted) << 2
                                                 << QStringLiteral("its other 2 prints are");
        QTest::newRow("no counter, count not written")
            << -1 << 1 << true << int(ZovPrintQueue::FoundCountOwed) << 1
            << QStringLiteral("waits: its record could not be written");
    }
    void aStartSettlesTheMarkItFinds()
    {
        QFETCH(int, counter);
        QFETCH(int, left);
        QFETCH(bool, countFails);
        QFETCH(int, found);
        QFETCH(int, leftAfter);
        QFETCH(QString, said);
        const QString folder = path(QStringLiteral("found-mark"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/found_4x6.jpg");
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        QVERIFY(!PreparedFileRecord::SetPrintsLeft(file, left).Failed());
        if (counter > -2)
            QVERIFY(!PreparedFileRecord::MarkSending(file, 1, QStringLiteral("S1"), counter, 1, 2, 1).Failed());
        const QString record = PreparedFileRecord::RecordPath(file);
        DurableFile::s_refuseSeam = [&](const QString &written) { return countFails && written == record; };
        auto restore = qScopeGuard([] { DurableFile::s_refuseSeam = nullptr; });
        PrinterTest::LogCapture log;
        int countedTo = -1;
        QCOMPARE(int(ZovPrintQueue::SettleFoundMark(file, false, QString(), &countedTo)), found);
        DurableFile::s_refuseSeam = nullptr;
        const QStringList events = log.Events();
        if (said.isEmpty()) {
            QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(events.size(), found == int(ZovPrintQueue::FoundCountOwed) ? 2 : 1);
            QVERIFY2(events.last().contains(said) && events.last().contains(QStringLiteral("found_4x6.jpg")),
                     qPrintable(events.join(QLatin1Char('\n'))));
        }
        QCOMPARE(PreparedFileRecord::PrintsLeft(file), leftAfter);
        // Kept before it counts: the copy is there whenever it was said.
        QCOMPARE(QFile::exists(ZovPrintQueue::PrintedFolderOf(file) + QStringLiteral("/found_4x6.jpg")),
                 counter == -1);
        if (found == int(ZovPrintQueue::FoundCountOwed)) {
            QCOMPARE(countedTo, left - 1);
            QVERIFY(PreparedFileRecord::SendingOf(file).IsSet());
        }
    }

    // A later printed file of the same name goes aside beside the first,
    // which still waits for the archive: each keeps a mark of its own, and
    // the second's name still carries its size (it is archived in its size
    // folder).
    void printedFilesOfOneNameSetAsideKeepEachTheirMark()
    {
        const QString folder = path(QStringLiteral("marked-twice"));
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/twice_4x6.jpg");
        const QString printed = ZovPrintQueue::PrintedFolderOf(file);
        QStringList targets;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(PrinterTest::WriteImage(file, 20, 10));
            PrinterTest::LogCapture log;
            targets << m_queue->SetAsidePrinted(file, true);
            QVERIFY(!QFile::exists(file));
        }
        QCOMPARE(targets, (QStringList{printed + QStringLiteral("/twice_4x6.jpg"),
                                       printed + QStringLiteral("/twice-2_4x6.jpg"),
                                       printed + QStringLiteral("/twice-3_4x6.jpg")}));
        QStringList waiting = ZovPrintQueue::AwaitingArchive(folder);
        waiting.sort();
        QStringList expected = targets;
        expected.sort();
        QCOMPARE(waiting, expected);
        for (const QString &target : std::as_const(targets))
            QCOMPARE(int(LMApplication::MediaSizeFromPreparedName(QFileInfo(target).fileName())), int(E::CSP_6x4));
    }

    // The mark of a page fails once right before its START, after its
    // planes went to the printer: the page is not left there without its
    // START for the next page to begin on top of; it prints once, as sent.
    void aMarkThatFailsOnceBeforeTheStartLeavesNoPageHalfSent()
    {
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT330", "H", "MT00310");
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const EmulatedPrinting printing(m_queue, m_interface);

        const QString file = path(QStringLiteral("held_6x8.jpg"));
        const QColor colour(200, 40, 30);
        QVERIFY(PrinterTest::WriteImage(file, 60, 40, colour));
        QVERIFY(PreparedFileRecord::Commit(file, file, 1, {}));
        ZovPrintJob *one = vt330Job(QStringLiteral("held"), file, QStringLiteral("H"));
        auto restore = qScopeGuard([] { s_failFolderFlushIn = 0; });
        // The record is written before the page (1), then marked right
        // before its START (2).
        s_failFolderFlushIn = 2;
        m_queue->RegisterJobsForPrinter(QStringLiteral("H"), 1);
        m_queue->AddJob(one);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QCOMPARE(s_failFolderFlushIn.load(), 0);

        QCOMPARE(zovemu_protocol_errors(printer), 0);
        QCOMPARE(zovemu_page_count(printer), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(printer, 0, &page), 0);
        QVERIFY2(page.ok, page.error);
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(file)));
    }

    // START goes to the printer and its transfer reports an error: whether
    // it reached the printer or not, the printer's life counter tells, and
    // the page prints once (a START that did not arrive is sent again, alone,
    // to the page the printer holds).
    void aStartWhoseTransferFailsPrintsOnce_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("it reached the printer") << int(ZOVEMU_AFTER_HEADER);
        QTest::newRow("it did not reach the printer") << int(ZOVEMU_AT_HEADER);
    }
    void aStartWhoseTransferFailsPrintsOnce()
    {
        QFETCH(int, phase);
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT330", "U", "MT00310");
        const int counterBefore = lifeCounter(printer);
        QVERIFY(counterBefore >= 0);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const EmulatedPrinting printing(m_queue, m_interface);

        const QString file = path(QStringLiteral("start_%1_6x8.jpg").arg(phase));
        QVERIFY(PrinterTest::WriteImage(file, 60, 40, QColor(30, 200, 40)));
        QVERIFY(PreparedFileRecord::Commit(file, file, 1, {}));
        ZovPrintJob *one = vt330Job(QStringLiteral("start%1").arg(phase), file, QStringLiteral("U"));
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, phase, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(QStringLiteral("U"), 1);
        m_queue->AddJob(one);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));

        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        int started = 0;
        for (int i = 0; i < zovemu_page_count(printer); ++i) {
            zovemu_page page;
            QCOMPARE(zovemu_page_get(printer, i, &page), 0);
            QVERIFY2(page.ok, page.error);
            started += page.started;
        }
        QCOMPARE(started, 1);
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(file)));
        // Decided by the printer: nothing to tell the operator.
        QVERIFY2(PrinterTest::LogCapture::Events().filter(QStringLiteral("start_")).isEmpty(),
                 qPrintable(PrinterTest::LogCapture::Events().join(QLatin1Char('\n'))));
    }

    // A printer that counts a page when it has printed: the first page
    // still prints when the second is sent, and the second page's START does
    // not reach the printer. The counter read before the second page does
    // not hold the first yet, so its growth cannot tell whether the second
    // printed: the second page is not lost without a word. It prints once,
    // or its file is kept with the event that it may have printed; no page
    // prints twice.
    void aStartThatFailsWhileAnEarlierPageStillPrintsIsNotLost()
    {
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT330", "E", "MT00310");
        PrinterTest::Set(printer, "count_at_end", 1);
        PrinterTest::Set(printer, "print_ms", 4000);
        const int counterBefore = lifeCounter(printer);
        QVERIFY(counterBefore >= 0);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const EmulatedPrinting printing(m_queue, m_interface);

        QStringList files;
        QList<ZovPrintJob *> jobs;
        for (const char *name : {"earlier_6x8.jpg", "later_6x8.jpg"}) {
            const QString file = path(QLatin1String(name));
            QVERIFY(PrinterTest::WriteImage(file, 60, 40, QColor(40, 30, 200)));
            QVERIFY(PreparedFileRecord::Commit(file, file, 1, {}));
            jobs << vt330Job(QLatin1String(name), file, QStringLiteral("E"));
            files << file;
        }
        // The second START does not reach the printer.
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 2, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(QStringLiteral("E"), 2);
        m_queue->AddJob(jobs[0]);
        m_queue->AddJob(jobs[1]);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of a page to E failed")), 1);

        zovemu_finish_printing(printer);
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(zovemu_page_count(printer), 2);
        int started = 0;
        for (int i = 0; i < zovemu_page_count(printer); ++i) {
            zovemu_page page;
            QCOMPARE(zovemu_page_get(printer, i, &page), 0);
            QVERIFY2(page.ok, page.error);
            QVERIFY(page.started <= 1);
            started += page.started;
        }
        QCOMPARE(lifeCounter(printer), counterBefore + started);
        for (const QString &file : std::as_const(files))
            QVERIFY(!QFile::exists(file));
        const QStringList events = PrinterTest::LogCapture::Events();
        QVERIFY2(events.filter(QStringLiteral("earlier_6x8.jpg")).isEmpty(), qPrintable(events.join(QLatin1Char('\n'))));
        if (started == 2)
            return; // printed once: nothing to tell the operator
        QCOMPARE(started, 1);
        const QStringList said = events.filter(QStringLiteral("later_6x8.jpg"));
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("may have printed")), qPrintable(said.first()));
        QVERIFY(QFile::exists(ZovPrintQueue::PrintedFolderOf(files[1]) + QStringLiteral("/later_6x8.jpg")));
    }

    // The mark of a page cannot be written right before its START, however
    // long the page waits: its planes stay in the printer, which takes
    // nothing else. Once the mark is written its START follows, and the next
    // page to that printer meets no half-sent page.
    void aHeldPageIsFinishedByItsStart()
    {
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT330", "K", "MT00310");
        const int counterBefore = lifeCounter(printer);
        QVERIFY(counterBefore >= 0);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const EmulatedPrinting printing(m_queue, m_interface);
        auto restore = qScopeGuard([] { s_folderFlushesBeforeFailing = -1; });

        QStringList files;
        QList<ZovPrintJob *> jobs;
        for (const char *name : {"kept_6x8.jpg", "next_6x8.jpg"}) {
            const QString file = path(QLatin1String(name));
            QVERIFY(PrinterTest::WriteImage(file, 60, 40, QColor(200, 40, 30)));
            QVERIFY(PreparedFileRecord::Commit(file, file, 1, {}));
            ZovPrintJob *printJob = vt330Job(QLatin1String(name), file, QStringLiteral("K"));
            files << file;
            jobs << printJob;
        }
        // The record is written before the page; every write after fails.
        s_folderFlushesBeforeFailing = 1;
        m_queue->RegisterJobsForPrinter(QStringLiteral("K"), 1);
        m_queue->AddJob(jobs[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!PrinterTest::LogCapture::Events().filter(QStringLiteral("kept_6x8.jpg")).isEmpty(), ZOV_TEST_HANG_MS);
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        QTRY_VERIFY_WITH_TIMEOUT(handled.size() >= 2, ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        // The planes went, START did not; the page still waits.
        QCOMPARE(m_queue->Jobs().size(), 1);
        QCOMPARE(zovemu_page_count(printer), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(printer, 0, &page), 0);
        QVERIFY(!page.started);

        s_folderFlushesBeforeFailing = -1;
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        m_queue->RegisterJobsForPrinter(QStringLiteral("K"), 1);
        m_queue->AddJob(jobs[1]);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));

        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(zovemu_page_count(printer), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(zovemu_page_get(printer, i, &page), 0);
            QVERIFY2(page.ok && page.started, page.error);
        }
        QCOMPARE(lifeCounter(printer), counterBefore + 2);
        for (const QString &file : std::as_const(files)) {
            QVERIFY(!QFile::exists(file));
            QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(file)));
        }
        // Said once.
        QCOMPARE(PrinterTest::LogCapture::Events().filter(QStringLiteral("kept_6x8.jpg")).size(), 1);
    }

    // A held page (its mark cannot be written) whose printer is unplugged,
    // keeping the planes, and stays away past the time after which the page
    // is given up: it did not print and its file is owed again, but the
    // printer back still holds the planes and gets nothing on top of them.
    // Switched off and on, it prints the file, once.
    void aHeldPageGivenUpWaitsForItsPlanesToGo()
    {
        zovemu_reset();
        const QString serial = QStringLiteral("G");
        const int printer = PrinterTest::AddPrinter("VT330", "G", "MT00310");
        const int counterBefore = lifeCounter(printer);
        const int bufferCount = zovemu_current_free_buffers(printer);
        QVERIFY(counterBefore >= 0);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);
        printing.Interface().SetOpenPageTimes(500, 500);
        auto restore = qScopeGuard([] { s_folderFlushesBeforeFailing = -1; });

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("givenup"), 1, &files);
        QCOMPARE(jobs.size(), 1);
        // The record is written before the page; every write after fails.
        s_folderFlushesBeforeFailing = 1;
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->PageStateOf(files[0]) == PageFate::Held, ZOV_TEST_HANG_MS);
        QCOMPARE(zovemu_page_count(printer), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(printer, 0, &page), 0);
        QVERIFY(!page.started);

        // Unplugged, the printer keeps the planes; a run under way when the
        // cable went has ended before the records can be written again.
        PrinterTest::Set(printer, "unplugged", 1);
        const int runs = handled.size();
        QTRY_VERIFY_WITH_TIMEOUT(handled.size() >= runs + 2, ZOV_TEST_HANG_MS);
        s_folderFlushesBeforeFailing = -1;
        QTRY_VERIFY_WITH_TIMEOUT(PrinterTest::LogCapture::Count(QStringLiteral("held page given up")) == 1,
                                 ZOV_TEST_HANG_MS);
        // The page is owed again once the run that gave it up has ended.
        QTRY_COMPARE_WITH_TIMEOUT(m_queue->PageStateOf(files[0]), PageFate::Owed, ZOV_TEST_HANG_MS);
        QCOMPARE(PrinterTest::LogCapture::Events().filter(QStringLiteral("without its command to print and is printed anew")).size(), 1);
        QCOMPARE(m_queue->Jobs().size(), 1);

        // Back, it still holds them.
        PrinterTest::Set(printer, "unplugged", 0);
        QCOMPARE(zovemu_current_free_buffers(printer), bufferCount - 1);
        nextPageWaitsForThePlanesToGo(printer, serial, nullptr);
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        QVERIFY(!QFile::exists(files[0]));
    }

    // Files of 6x8 pages for the emulated printer `serial`, each with its
    // record; the jobs are handed to the queue by the caller.
    QList<ZovPrintJob *> pagesFor(const QString &serial, const QString &stem, int count, QStringList *files)
    {
        QList<ZovPrintJob *> jobs;
        for (int i = 0; i < count; ++i) {
            const QString file = path(QStringLiteral("%1%2_6x8.jpg").arg(stem).arg(i));
            if (!PrinterTest::WriteImage(file, 60, 40, QColor(40 + 30 * i, 90, 200))
                || !PreparedFileRecord::Commit(file, file, 1, {}))
                return {};
            jobs << vt330Job(QFileInfo(file).fileName(), file, serial);
            files->append(file);
        }
        return jobs;
    }
    // Once the station logs that a START failed in its transfer, the
    // emulated printer's `key` takes `value`.
    static void onLostStart(int printer, const char *key, const QByteArray &value)
    {
        PrinterTest::LogCapture::OnLine([printer, key, value](const QString &line) {
            if (line.contains(QLatin1String("failed in its transfer")))
                zovemu_set(printer, key, value.constData());
        });
    }
    // Every page the printer took, each started at most once; how many started.
    static int startedPages(int printer)
    {
        int started = 0;
        for (int i = 0; i < zovemu_page_count(printer); ++i) {
            zovemu_page page;
            if (zovemu_page_get(printer, i, &page) != 0 || page.started > 1)
                return -1;
            started += page.started;
        }
        return started;
    }

    // A batch whose third START does not reach the printer while the
    // second page still prints: the page is decided from the last idle
    // reading plus what the pages since add, once the printer is idle, and
    // its START alone finishes it. Every page prints once, none is lost,
    // whether the printer counts a page at its START or at its end.
    // (A printer that shows each START 3 s late, past the 2 s between
    // pages, with the station's own times: no reading taken while a START
    // may not show yet resets what the pages are measured from.)
    // A page's end (or a START's showing) that falls between a reading's
    // query of the life counter and its query of the status: that reading
    // has the counter from before and the status and buffers from after,
    // and decides nothing (read across: every page ends, and every START
    // shows, right after a counter reply).
    void aStartLostInTheMiddleOfABatchPrintsEveryPage_data()
    {
        QTest::addColumn<int>("countAtEnd");
        QTest::addColumn<int>("showsMs");
        QTest::addColumn<int>("readAcross");
        QTest::newRow("counted at START") << 0 << 0 << 0;
        QTest::newRow("counted at the page's end") << 1 << 0 << 0;
        QTest::newRow("counted at the page's end, read across it") << 1 << 0 << 1;
        QTest::newRow("START shown 3 s late") << 0 << 3000 << 0;
        QTest::newRow("START shown 3 s late, read across its showing") << 0 << 3000 << 1;
        // Later than a printer is taken to show a START: slower, but no
        // block, no START alone into a printer whose START has not shown.
        QTest::newRow("START shown 6 s late") << 0 << 6000 << 0;
    }
    void aStartLostInTheMiddleOfABatchPrintsEveryPage()
    {
        QFETCH(int, countAtEnd);
        QFETCH(int, showsMs);
        QFETCH(int, readAcross);
        zovemu_reset();
        const QString serial = QStringLiteral("B%1%2%3").arg(countAtEnd).arg(showsMs).arg(readAcross);
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        PrinterTest::Set(printer, "count_at_end", countAtEnd);
        PrinterTest::Set(printer, "print_ms", 1500);
        PrinterTest::Set(printer, "start_shows_ms", showsMs);
        PrinterTest::Set(printer, "ends_after_counter", readAcross);
        const int counterBefore = lifeCounter(printer);
        QVERIFY(counterBefore >= 0);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);
        if (showsMs > 0) {
            printing.Interface().SetPageSpacing(ZovInterface::s_defaultPageSpacing);
            printing.Interface().SetStartShowMs(ZovInterface::s_startShowMs);
        }

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("batch%1%2%3_").arg(countAtEnd).arg(showsMs).arg(readAcross), 4, &files);
        QCOMPARE(jobs.size(), 4);
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 3, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(serial, 4);
        for (ZovPrintJob *j : jobs)
            m_queue->AddJob(j);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of a page to %1 failed").arg(serial)), 1);

        zovemu_finish_printing(printer);
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), 4);
        QCOMPARE(lifeCounter(printer), counterBefore + 4);
        for (const QString &file : std::as_const(files))
            QVERIFY(!QFile::exists(file));
        // Decided by the printer: nothing to tell the operator, and no
        // printer to switch off and on.
        const QStringList events = PrinterTest::LogCapture::Events();
        QVERIFY2(events.filter(QStringLiteral("batch")).isEmpty(), qPrintable(events.join(QLatin1Char('\n'))));
        QVERIFY2(events.filter(serial).isEmpty(), qPrintable(events.join(QLatin1Char('\n'))));
    }

    // START fails to arrive again and again: the page is finished by START
    // alone, never by its planes again. Twice lost, the third prints it.
    // Lost every time, the printer still holds the planes: it is blocked
    // with one event that asks for it to be switched off and on, the page
    // stays open (nothing is counted without the printer's word) and the
    // printer gets no new page. Switched off and on, it shows every buffer
    // free and its counter where the page left it: the page did not print
    // and prints once, with an event. A stop instead: the next start finds
    // the page and the planes, and START alone finishes it.
    void lostStartsAreSentAloneAgain_data()
    {
        QTest::addColumn<int>("lost");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("two lost") << 2 << false;
        QTest::newRow("every one lost") << 1 + ZovInterface::s_startAloneTries << false;
        QTest::newRow("every one lost, then a stop") << 1 + ZovInterface::s_startAloneTries << true;
    }
    void lostStartsAreSentAloneAgain()
    {
        QFETCH(int, lost);
        QFETCH(bool, restarted);
        zovemu_reset();
        const QString serial = QStringLiteral("L%1%2").arg(lost).arg(int(restarted));
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        const int counterBefore = lifeCounter(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        std::optional<EmulatedPrinting> printing(std::in_place, m_queue, m_interface);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("lost%1%2_").arg(lost).arg(int(restarted)), 2, &files);
        QCOMPARE(jobs.size(), 2);
        const QString name = QFileInfo(files[0]).fileName();
        // Each spent failure leaves the next one to the next START.
        for (int i = 1; i <= lost; ++i)
            QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        if (lost == 2) {
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
            QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
            QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
            QCOMPARE(zovemu_page_count(printer), 1);
            QVERIFY(!QFile::exists(files[0]));
            QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of the page whose START did not arrive sent again")), 2);
            QCOMPARE(startedPages(printer), 1);
            QCOMPARE(lifeCounter(printer), counterBefore + 1);
            const QStringList said = PrinterTest::LogCapture::Events().filter(name);
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_queue->PrinterNote(serial).isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of the page whose START did not arrive sent again")),
                 ZovInterface::s_startAloneTries);
        blockedWithItsPage(printer, serial, files[0]);
        if (QTest::currentTestFailed())
            return;
        if (restarted) {
            // The station stops and starts while the printer holds the planes.
            printing.reset();
            delete m_queue;
            m_queue = newQueue();
            printing.emplace(m_queue, m_interface);
            m_queue->RegisterJobsForPrinter(serial, 2);
            m_queue->AddJob(vt330Job(name, files[0], serial));
            m_queue->AddJob(jobs[1]);
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
            QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
            QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
            QCOMPARE(zovemu_page_count(printer), 2);
            QCOMPARE(startedPages(printer), 2);
            QCOMPARE(lifeCounter(printer), counterBefore + 2);
            QVERIFY(m_queue->PrinterNote(serial).isEmpty());
            return;
        }
        nextPageWaitsForThePlanesToGo(printer, serial, jobs[1], 1);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(lifeCounter(printer), counterBefore + 2);
        const QStringList said = PrinterTest::LogCapture::Events().filter(name);
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.last().contains(QStringLiteral("did not print")), qPrintable(said.last()));
    }

    // Every START of a page lost: its printer is blocked for it. While
    // blocked it makes a print of its own (its counter moves) and keeps
    // reading idle with the page's planes still held, which shows that the
    // page did not print. Switched off and on, the page prints once, as the
    // block's event promised: never written off as a page that may have
    // printed.
    void aPrintOfItsOwnWhileBlockedForAPageStillPrintsThePageOnce()
    {
        zovemu_reset();
        const QString serial = QStringLiteral("OWNB");
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        const int counterBefore = lifeCounter(printer);
        const int emptyBuffers = zovemu_current_free_buffers(printer);
        QVERIFY(counterBefore >= 0);
        QVERIFY(emptyBuffers > 0);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("ownblocked"), 1, &files);
        QCOMPARE(jobs.size(), 1);
        const QString name = QFileInfo(files[0]).fileName();
        for (int i = 0; i <= ZovInterface::s_startAloneTries; ++i)
            QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!m_queue->PrinterNote(serial).isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        blockedWithItsPage(printer, serial, files[0]);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(PrinterTest::LogCapture::Events().filter(name).first().contains(QStringLiteral("did not reach printer")),
                 qPrintable(PrinterTest::LogCapture::Events().filter(name).first()));

        // A print of its own: the counter moves, the planes stay.
        PrinterTest::Set(printer, "own_prints", 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        // Runs go on reading it idle, the page's planes held.
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        QTRY_VERIFY_WITH_TIMEOUT(handled.size() >= 5, ZOV_TEST_HANG_MS);
        QCOMPARE(zovemu_current_free_buffers(printer), emptyBuffers - 1);
        QVERIFY(!zovemu_is_printing(printer));
        QVERIFY(m_queue->IsPrinterBlocked(serial));
        QCOMPARE(startedPages(printer), 0);
        QVERIFY(QFile::exists(files[0]));
        QCOMPARE(m_queue->Jobs().size(), 1);

        // Switched off and on: the planes go, and the page prints once.
        PrinterTest::Set(printer, "switched_off", 1);
        PrinterTest::Set(printer, "switched_off", 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(zovemu_page_count(printer), 2);
        zovemu_page dropped;
        QCOMPARE(zovemu_page_get(printer, 0, &dropped), 0);
        QVERIFY2(!dropped.started && QByteArray(dropped.error).contains("dropped"), dropped.error);
        QCOMPARE(startedPages(printer), 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 2);
        QVERIFY(!QFile::exists(files[0]));
        QVERIFY(!QFile::exists(ZovPrintQueue::PrintedFolderOf(files[0]) + QLatin1Char('/') + name));
        QVERIFY(!m_queue->IsPrinterBlocked(serial));
        QVERIFY(m_queue->PrinterNote(serial).isEmpty());
        // Its block said once, then that it did not print and prints once;
        // nothing said that it may have printed.
        const QStringList said = PrinterTest::LogCapture::Events().filter(name);
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.last().contains(QStringLiteral("did not print")) && said.last().contains(QStringLiteral("printed again, once")),
                 qPrintable(said.last()));
        const QStringList mayHave = PrinterTest::LogCapture::Events().filter(QStringLiteral("may have printed"));
        QVERIFY2(mayHave.isEmpty(), qPrintable(mayHave.join(QLatin1Char('\n'))));
        const QStringList counterMoved = PrinterTest::LogCapture::Events().filter(QStringLiteral("Its counter moved"));
        QVERIFY2(counterMoved.isEmpty(), qPrintable(counterMoved.join(QLatin1Char('\n'))));
    }

    // The page of `file` waits in the printer `serial`, which never
    // started it and took none of its STARTs alone: one event asks to
    // switch the printer off and on and names the file, which stays in the
    // queue with its job.
    void blockedWithItsPage(int printer, const QString &serial, const QString &file)
    {
        QCOMPARE(startedPages(printer), 0);
        const QStringList said = PrinterTest::LogCapture::Events().filter(QFileInfo(file).fileName());
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("Switch printer %1 off and on").arg(serial)), qPrintable(said.first()));
        QVERIFY(QFile::exists(file));
        QCOMPARE(m_queue->Jobs().size(), 1);
        QVERIFY(m_queue->PrinterNote(serial).contains(QStringLiteral("Switch it off and on")));
    }

    // The printer `serial` may hold planes no START followed: the page of
    // `next` (none: the jobs already in the queue) waits while it does,
    // and prints once the printer was switched off and on, with the `owed`
    // pages its planes were of.
    void nextPageWaitsForThePlanesToGo(int printer, const QString &serial, ZovPrintJob *next, int owed = 0)
    {
        const int pages = zovemu_page_count(printer);
        const int started = startedPages(printer);
        const int counter = lifeCounter(printer);
        const int queued = int(m_queue->Jobs().size()) + (next ? 1 : 0);
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        if (next) {
            m_queue->RegisterJobsForPrinter(serial, 1);
            m_queue->AddJob(next);
        }
        // Five runs that leave the page waiting, or its page sent.
        QTRY_VERIFY_WITH_TIMEOUT(handled.size() >= 5 || int(m_queue->Jobs().size()) < queued, ZOV_TEST_HANG_MS);
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(int(m_queue->Jobs().size()), queued);
        QCOMPARE(zovemu_page_count(printer), pages);
        QVERIFY(PrinterTest::LogCapture::Count(QStringLiteral("SWITCH THE PRINTER OFF AND ON")) > 0);
        // The printer's row says so.
        QVERIFY(m_queue->PrinterNote(serial).contains(QStringLiteral("Switch it off and on")));
        // ... and prints once the printer was switched off and on.
        PrinterTest::Set(printer, "switched_off", 1);
        PrinterTest::Set(printer, "switched_off", 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), started + 1 + owed);
        QCOMPARE(lifeCounter(printer), counter + 1 + owed);
        QVERIFY(m_queue->PrinterNote(serial).isEmpty());
    }

    // START does not reach the printer and the station stops before the
    // page is decided: the next start finds the page's mark, and the
    // printer's counter did not move. A printer that still holds the planes
    // gets START alone, never the planes again: the page prints once (lost
    // every time, the page is written off with its copy and its event, and
    // the printer gets no new page until it no longer holds the planes). One
    // switched off and on in between holds nothing: the page is sent whole,
    // once.
    void aPageFoundAtAStartIsFinishedWhereItsPlanesWait_data()
    {
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<int>("lost"); // STARTs alone lost after the start
        QTest::newRow("the printer holds the planes") << false << 0;
        QTest::newRow("the printer was switched off and on") << true << 0;
        QTest::newRow("every START alone lost") << false << ZovInterface::s_startAloneTries;
    }
    void aPageFoundAtAStartIsFinishedWhereItsPlanesWait()
    {
        QFETCH(bool, switchedOff);
        QFETCH(int, lost);
        zovemu_reset();
        const QString serial = QStringLiteral("F%1%2").arg(int(switchedOff)).arg(lost);
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        const int counterBefore = lifeCounter(printer);
        const int bufferCount = zovemu_current_free_buffers(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;

        QStringList files;
        QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("found%1_").arg(serial), 2, &files);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        {
            EmulatedPrinting printing(m_queue, m_interface);
            // Nothing decides the page before the stop.
            printing.Interface().SetPageSpacing(2 * ZOV_TEST_HANG_MS);
            m_queue->RegisterJobsForPrinter(serial, 1);
            m_queue->AddJob(jobs.takeFirst());
            QTRY_VERIFY_WITH_TIMEOUT(
                PrinterTest::LogCapture::Count(QStringLiteral("START of a page to %1 failed").arg(serial)) == 1,
                ZOV_TEST_HANG_MS);
        }
        // The station stops with the page open: its mark is on the disk and
        // its planes in the printer.
        delete m_queue;
        m_queue = newQueue();
        QVERIFY(PreparedFileRecord::SendingOf(files[0]).PrinterDecides());
        QCOMPARE(zovemu_current_free_buffers(printer), bufferCount - 1);
        if (switchedOff) {
            PrinterTest::Set(printer, "switched_off", 1);
            PrinterTest::Set(printer, "switched_off", 0);
            QCOMPARE(zovemu_current_free_buffers(printer), bufferCount);
        }
        for (int i = 0; i < lost; ++i)
            QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);

        // The next start's queue prints, with a printer interface of its own.
        const EmulatedPrinting printing(m_queue, m_interface);
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(vt330Job(QFileInfo(files[0]).fileName(), files[0], serial));
        if (lost > 0) {
            // Every START alone lost: the printer is blocked with the page
            // open, and prints it once switched off and on.
            QTRY_VERIFY_WITH_TIMEOUT(!m_queue->PrinterNote(serial).isEmpty(), ZOV_TEST_HANG_MS);
            QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
            QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of the page whose START did not arrive sent again")),
                     lost);
            blockedWithItsPage(printer, serial, files[0]);
            if (QTest::currentTestFailed())
                return;
            nextPageWaitsForThePlanesToGo(printer, serial, jobs.takeFirst(), 1);
            QVERIFY(!QFile::exists(files[0]));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        // The planes dropped by the switch stay in the emulator's pages.
        QCOMPARE(zovemu_page_count(printer), switchedOff ? 2 : 1);
        QVERIFY(!QFile::exists(files[0]));
        QVERIFY(!QFile::exists(PreparedFileRecord::RecordPath(files[0])));
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of the page whose START did not arrive sent again")),
                 switchedOff ? 0 : 1);
        const QStringList said = PrinterTest::LogCapture::Events().filter(QFileInfo(files[0]).fileName());
        QCOMPARE(startedPages(printer), 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        QCOMPARE(zovemu_current_free_buffers(printer), bufferCount);
        // Decided by the printer across the stop: nothing to tell.
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
    }

    // The printer's cable is pulled while START goes, and put back after
    // more than the time after which the operator is told (shortened here):
    // the page waits for its printer, the operator is told once where it
    // waits, and back, the printer's counter decides: printed once.
    void aPageWaitsForItsPrinterAndItsCounterDecides()
    {
        zovemu_reset();
        const QString serial = QStringLiteral("W");
        const int printer = PrinterTest::AddPrinter("VT330", "W", "MT00310");
        const int counterBefore = lifeCounter(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);
        printing.Interface().SetOpenPageTimes(300, ZovInterface::s_openPageGiveUpMs);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("away"), 1, &files);
        QCOMPARE(jobs.size(), 1);
        // START reaches the printer, its transfer fails, and the cable is out.
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AFTER_HEADER, -7 /* time-out */), 0);
        onLostStart(printer, "unplugged", "1");
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        const QString name = QFileInfo(files[0]).fileName();
        QTRY_VERIFY_WITH_TIMEOUT(!PrinterTest::LogCapture::Events().filter(name).isEmpty(), ZOV_TEST_HANG_MS);
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);
        QTRY_VERIFY_WITH_TIMEOUT(handled.size() >= 5, ZOV_TEST_HANG_MS);
        QStringList said = PrinterTest::LogCapture::Events().filter(name);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("not connected")), qPrintable(said.first()));
        QVERIFY2(said.first().contains(QDir::toNativeSeparators(ZovPrintQueue::PrintedFolderOf(files[0]))),
                 qPrintable(said.first()));
        QCOMPARE(m_queue->Jobs().size(), 1);

        PrinterTest::Set(printer, "unplugged", 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        QVERIFY(!QFile::exists(files[0]));
        // The word that it waits, and the word that closes it.
        said = PrinterTest::LogCapture::Events().filter(name);
        QCOMPARE(said.size(), 2);
        QVERIFY2(said.last().contains(QStringLiteral("Printer %1 is back").arg(serial)) && said.last().contains(QStringLiteral("not printed again")),
                 qPrintable(said.last()));
    }

    // A printer shows a START only a moment after it took it, and the
    // START's transfer fails: read at once, the printer looks as if it did
    // not take it. "Still" comes only from a reading the page spacing after
    // the START: the page prints once, with no second START.
    void aStartShownLateIsNotSentTwice()
    {
        zovemu_reset();
        const QString serial = QStringLiteral("S");
        const int printer = PrinterTest::AddPrinter("VT330", "S", "MT00310");
        PrinterTest::Set(printer, "start_shows_ms", 1000);
        const int counterBefore = lifeCounter(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);
        printing.Interface().SetPageSpacing(2500);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("late"), 1, &files);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AFTER_HEADER, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("sent again")), 0);
        QVERIFY(PrinterTest::LogCapture::Events().filter(QStringLiteral("late0")).isEmpty());
    }

    // The printer makes prints of its own while a page's START is lost:
    // its counter grows, by the page's prints or by more. While the printer
    // still holds the page's planes that is no proof of the page: START
    // alone finishes it, measured from the counter then, and it prints
    // once with nothing to tell. A START that did arrive, and a print of
    // the printer's own beside it: the printer holds nothing, the counter
    // grew by another amount than the page adds, and the page is written
    // off with its copy and one event that says why (no block: the
    // printer holds no planes).
    void aPrintOfThePrintersOwnIsNotTakenForThePage_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("ownPrints");
        QTest::newRow("START lost, one print of its own") << int(ZOVEMU_AT_HEADER) << 1;
        QTest::newRow("START lost, two prints of its own") << int(ZOVEMU_AT_HEADER) << 2;
        QTest::newRow("START arrived, one print of its own") << int(ZOVEMU_AFTER_HEADER) << 1;
    }
    void aPrintOfThePrintersOwnIsNotTakenForThePage()
    {
        QFETCH(int, phase);
        QFETCH(int, ownPrints);
        zovemu_reset();
        const QString serial = QStringLiteral("R%1%2").arg(phase).arg(ownPrints);
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        const int counterBefore = lifeCounter(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const EmulatedPrinting printing(m_queue, m_interface);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("rise%1%2_").arg(phase).arg(ownPrints), 1, &files);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, phase, -7 /* time-out */), 0);
        onLostStart(printer, "own_prints", QByteArray::number(ownPrints));
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 1 + ownPrints);
        QVERIFY(m_queue->PrinterNote(serial).isEmpty());
        const QString name = QFileInfo(files[0]).fileName();
        const QStringList said = PrinterTest::LogCapture::Events().filter(name);
        if (phase == ZOVEMU_AT_HEADER) {
            QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("START of the page whose START did not arrive sent again")), 1);
            QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('\n'))));
            return;
        }
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("may have printed")) && said.first().contains(QStringLiteral("another amount")),
                 qPrintable(said.first()));
        QVERIFY(QFile::exists(ZovPrintQueue::PrintedFolderOf(files[0]) + QLatin1Char('/') + name));
    }

    // A blocked printer is released only by the third reading in a row,
    // from runs and printer queries alike, that shows it holding nothing:
    // one reply of every buffer free may be a misread, and so may the next;
    // a reading between that shows the planes (or the printer away) starts
    // over. What the release says is so: "its counter moved while it was
    // blocked" only of a block whose counter was read when it began; a page
    // written off while its printer was away is measured from the counter
    // before it, and its write-off has said that it may have printed.
    void aBlockedPrinterIsReleasedOnlyByReadingsInARow_data()
    {
        QTest::addColumn<bool>("writtenOff");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("said");
        QTest::newRow("planes found, counter where it was") << false << 42 << QString();
        QTest::newRow("planes found, counter moved") << false << 43 << QStringLiteral("Its counter moved while it was blocked");
        QTest::newRow("written off while away, counter where it was") << true << 42 << QStringLiteral("did not print");
        QTest::newRow("written off while away, counter moved since the page") << true << 43 << QString();
    }
    void aBlockedPrinterIsReleasedOnlyByReadingsInARow()
    {
        QFETCH(bool, writtenOff);
        QFETCH(int, counter);
        QFETCH(QString, said);
        auto fate = std::make_shared<PageFate>();
        const QString serial = QStringLiteral("RR");
        const QStringList files = writtenOff ? QStringList{path(QStringLiteral("printed/away_4x6.jpg"))} : QStringList();
        fate->Block(serial, PageFate::Blocked{42, 2, files});
        ZovPrintRunInput input;
        ZovPrintQueue::WireRun(input, fate, {}, false, QString(), 3600000);
        PrinterTest::LogCapture log;
        const auto reading = [&](bool connected, int free) {
            return PageFate::Reading(QStringLiteral("VT15"), connected, true, counter, free);
        };
        // Misreads, each time followed by the planes or the printer away;
        // then every buffer free, three readings in a row.
        QVERIFY(!input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(!input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(!input.pageUnblocked(serial, reading(true, 1)));
        QVERIFY(!input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(!input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(!input.pageUnblocked(serial, reading(false, -1)));
        QVERIFY(!input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(!input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(fate->IsBlocked(serial));
        QVERIFY(PrinterTest::LogCapture::Events().isEmpty());
        QVERIFY(input.pageUnblocked(serial, reading(true, 2)));
        QVERIFY(!fate->IsBlocked(serial));
        const QStringList events = PrinterTest::LogCapture::Events();
        QCOMPARE(events.size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty())
            QVERIFY2(events.first().contains(said), qPrintable(events.first()));
    }

    // Two printers of one model: every START of A's page is lost, so A is
    // blocked with the page's planes in it. Photos for B, busy printing,
    // then wait: A, idle and green, takes none of them (a page on top of
    // its planes would print over them) until it is switched off and on.
    void aBlockedPrinterTakesNoOneElsesJobs()
    {
        zovemu_reset();
        const int a = PrinterTest::AddPrinter("VT330", "TA", "MT00310");
        const int b = PrinterTest::AddPrinter("VT330", "TB", "MT00310");
        PrinterTest::Set(b, "print_ms", 400);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        const EmulatedPrinting printing(m_queue, m_interface);

        QStringList filesA;
        const QList<ZovPrintJob *> jobsA = pagesFor(QStringLiteral("TA"), QStringLiteral("takeA"), 1, &filesA);
        QCOMPARE(jobsA.size(), 1);
        for (int i = 0; i <= ZovInterface::s_startAloneTries; ++i)
            QCOMPARE(zovemu_fail_command(a, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        m_queue->RegisterJobsForPrinter(QStringLiteral("TA"), 1);
        m_queue->AddJob(jobsA[0]);
        QTRY_VERIFY_WITH_TIMEOUT(!m_queue->PrinterNote(QStringLiteral("TA")).isEmpty(), ZOV_TEST_HANG_MS);

        QStringList filesB;
        const QList<ZovPrintJob *> jobsB = pagesFor(QStringLiteral("TB"), QStringLiteral("takeB"), 4, &filesB);
        QCOMPARE(jobsB.size(), 4);
        m_queue->RegisterJobsForPrinter(QStringLiteral("TB"), 4);
        for (ZovPrintJob *j : jobsB)
            m_queue->AddJob(j);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().size() == 1, ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        zovemu_finish_printing(b);
        QVERIFY2(zovemu_protocol_errors(a) == 0, zovemu_last_protocol_error(a));
        QVERIFY2(zovemu_protocol_errors(b) == 0, zovemu_last_protocol_error(b));
        QCOMPARE(zovemu_page_count(a), 1);
        QCOMPARE(startedPages(a), 0);
        QCOMPARE(startedPages(b), 4);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("(jobs of TB)")), 0);
        // Switched off and on, A prints its own page, once.
        nextPageWaitsForThePlanesToGo(a, QStringLiteral("TA"), nullptr);
    }

    // A page's planes are dropped while its START is in doubt: the printer
    // is switched off while START goes (or, for a page held because its
    // mark could not be written, while it waits) and on again. The printer
    // holds nothing and its counter did not move: the page did not print.
    // It is sent whole and prints once; no START goes alone into a printer
    // that holds nothing.
    void aPageWhosePlanesWereDroppedPrintsOnce_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("START lost, switched off and on") << false;
        QTest::newRow("held, switched off and on") << true;
    }
    void aPageWhosePlanesWereDroppedPrintsOnce()
    {
        QFETCH(bool, held);
        zovemu_reset();
        const QString serial = held ? QStringLiteral("DH") : QStringLiteral("DS");
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        const int counterBefore = lifeCounter(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);
        auto restore = qScopeGuard([] { s_folderFlushesBeforeFailing = -1; });

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("dropped%1_").arg(serial), 1, &files);
        QCOMPARE(jobs.size(), 1);
        if (held) {
            // The record is written before the page; every write after fails.
            s_folderFlushesBeforeFailing = 1;
        } else {
            QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
            onLostStart(printer, "switched_off", "1");
        }
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        if (held) {
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->PageStateOf(files[0]) == PageFate::Held, ZOV_TEST_HANG_MS);
            PrinterTest::Set(printer, "switched_off", 1);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->PageStateOf(files[0]) == PageFate::Uncertain, ZOV_TEST_HANG_MS);
        }
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        PrinterTest::LogCapture::OnLine({});
        PrinterTest::Set(printer, "switched_off", 0);
        s_folderFlushesBeforeFailing = -1;
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), 1);
        QCOMPARE(lifeCounter(printer), counterBefore + 1);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("sent again")), 0);
        QVERIFY(!QFile::exists(files[0]));
        QVERIFY(!QFile::exists(ZovPrintQueue::PrintedFolderOf(files[0]) + QLatin1Char('/') + QFileInfo(files[0]).fileName()));
        QVERIFY(m_queue->PrinterNote(serial).isEmpty());
        // The operator hears that the page whose START was in doubt did not
        // print and printed again (a held page was said to wait already).
        const QStringList said = PrinterTest::LogCapture::Events().filter(QStringLiteral("did not print"));
        QCOMPARE(said.size(), held ? 0 : 1);
    }

    // START is lost and the cable pulled; the printer stays away past the
    // give-up time (shortened): the page is written off with its copy and
    // an event that says the printer is blocked. Back with the planes, the
    // printer gets nothing on top of them until switched off and on.
    // A page written off while its printer was away, the station stopped
    // before its count was written: its mark is found at the next start and
    // the printer's counter decides it there. The printer's release says
    // nothing of it: the operator is not asked to print by hand a photo the
    // station prints itself. A write-off that was counted is said as ever.
    void aWriteOffCutShortByAStopIsNotLeftToTheOperator()
    {
        const QString folder = path(QStringLiteral("cutshort"));
        QVERIFY(QDir().mkpath(folder));
        const QString serial = QStringLiteral("CS");
        const QString open = folder + QStringLiteral("/cutopen_4x6.jpg");
        const QString counted = folder + QStringLiteral("/cutcounted_4x6.jpg");
        QVERIFY(PreparedFileRecord::SetPrintsLeft(open, 1));
        QVERIFY(!PreparedFileRecord::MarkSending(open, 1, serial, 1200, 1, 2).Failed());
        PageFate fate;
        fate.Block(serial, PageFate::Blocked{1200, 2,
                                             {ZovPrintQueue::PrintedFolderOf(open) + QStringLiteral("/cutopen_4x6.jpg"),
                                              ZovPrintQueue::PrintedFolderOf(counted)
                                                  + QStringLiteral("/cutcounted_4x6.jpg")}});
        QVERIFY(fate.Found(open));
        PrinterTest::LogCapture log;
        // Released by readings in a row that show it holding nothing.
        const PageFate::Snapshot empty = PageFate::Reading(QStringLiteral("VT15"), true, true, 1200, 2);
        for (int reading = 1; reading < PageFate::s_releaseReadings; ++reading)
            QVERIFY(!ZovPrintQueue::release(fate, serial, empty));
        QVERIFY(ZovPrintQueue::release(fate, serial, empty));
        QVERIFY(!fate.IsBlocked(serial));
        const QStringList said = PrinterTest::LogCapture::Events();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("cutcounted_4x6.jpg")) && !said.first().contains(QStringLiteral("cutopen")),
                 qPrintable(said.first()));
        // It is still open, for the counter to decide.
        QVERIFY(fate.IsOnOpenPage(open));
    }

    void aPageWrittenOffWhileItsPrinterIsAwayBlocksIt()
    {
        zovemu_reset();
        const QString serial = QStringLiteral("AW");
        const int printer = PrinterTest::AddPrinter("VT330", "AW", "MT00310");
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        EmulatedPrinting printing(m_queue, m_interface);
        printing.Interface().SetOpenPageTimes(200, 1500);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("awayoff"), 2, &files);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
        onLostStart(printer, "unplugged", "1");
        m_queue->RegisterJobsForPrinter(serial, 1);
        m_queue->AddJob(jobs[0]);
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        PrinterTest::LogCapture::OnLine({});
        const QString name = QFileInfo(files[0]).fileName();
        const QStringList said = PrinterTest::LogCapture::Events().filter(QStringLiteral("may have printed")).filter(name);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(QStringLiteral("Should printer %1 come back, switch it off and on").arg(serial)),
                 qPrintable(said.first()));
        QVERIFY(QFile::exists(ZovPrintQueue::PrintedFolderOf(files[0]) + QLatin1Char('/') + name));
        QVERIFY(!m_queue->PrinterNote(serial).isEmpty());

        // Back, holding the planes: the next page waits until the switch.
        PrinterTest::Set(printer, "unplugged", 0);
        nextPageWaitsForThePlanesToGo(printer, serial, jobs[1]);
        // Switched off and on, it holds nothing and its counter stands
        // where it stood before the written-off page: the operator hears
        // that that page did not print, once.
        const QStringList decided = PrinterTest::LogCapture::Events().filter(QStringLiteral("did not print")).filter(name);
        QCOMPARE(decided.size(), 1);
        // It says where the copy is.
        QVERIFY2(decided.first().endsWith(QStringLiteral("print it again from its copy in %1")
                                              .arg(QDir::toNativeSeparators(ZovPrintQueue::PrintedFolderOf(files[0])))),
                 qPrintable(decided.first()));
    }

    // A VT330 unit that reads another number of free buffers when it holds
    // nothing than a VT330 has (2): never a silent wait, never a block for
    // good. Either is said once first (and on its row) while no page goes
    // to it; it proves its figure from a minute of readings in a row, idle
    // (fewer: on a unit that never took a page), and prints. Its figure
    // holds at the next start.
    void aUnitWhoseBuffersDifferFromItsModelPrints_data()
    {
        QTest::addColumn<int>("buffers");
        QTest::newRow("reads 3 when empty") << 3;
        QTest::newRow("reads 1 when empty") << 1;
    }
    void aUnitWhoseBuffersDifferFromItsModelPrints()
    {
        QFETCH(int, buffers);
        zovemu_reset();
        const QString serial = QStringLiteral("BF%1").arg(buffers);
        const int printer = PrinterTest::AddPrinter("VT330", serial.toUtf8().constData(), "MT00310");
        QVERIFY(printer > 0);
        PrinterTest::Set(printer, "free_buffers", buffers);
        const int counter = lifeCounter(printer);
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        std::optional<EmulatedPrinting> printing(std::in_place, m_queue, m_interface);
        QSignalSpy handled(m_queue, &ZovPrintQueue::printResultHandled);

        QStringList files;
        const QList<ZovPrintJob *> jobs = pagesFor(serial, QStringLiteral("bf%1_").arg(buffers), 2, &files);
        QCOMPARE(jobs.size(), 2);
        // The second with another finish: a page that needs a printer
        // holding nothing, which a unit of one buffer is when it reads 1.
        jobs[1]->SetOvercoat(E::OVERCOAT_FINISH_MATTE1);
        m_queue->RegisterJobsForPrinter(serial, 2);
        m_queue->AddJobs(jobs);
        const QString reads = QStringLiteral("The free print buffers of printer %1 read %2 ").arg(serial).arg(buffers);
        const auto said = [&](const QString &part) {
            return PrinterTest::LogCapture::Events().filter(reads).filter(part).size();
        };
        // Said and on its row before its figure is proved: no page goes to
        // it meanwhile, and it is not blocked.
        QTRY_VERIFY_WITH_TIMEOUT(said(QStringLiteral("Switch printer %1 off and on").arg(serial)) == 1, ZOV_TEST_HANG_MS);
        QVERIFY2(m_queue->PrinterNote(serial).contains(QStringLiteral("Free buffers read %1,").arg(buffers))
                     || m_queue->OwnBufferFigure(serial) == buffers,
                 qPrintable(m_queue->PrinterNote(serial)));
        if (m_queue->OwnBufferFigure(serial) != buffers)
            QCOMPARE(zovemu_page_count(printer), 0);
        QVERIFY(!m_queue->IsPrinterBlocked(serial));
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        zovemu_finish_printing(printer);
        QVERIFY2(zovemu_protocol_errors(printer) == 0, zovemu_last_protocol_error(printer));
        QCOMPARE(startedPages(printer), 2);
        QCOMPARE(lifeCounter(printer), counter + 2);
        // Said once: what it reads, what the station does, what to do.
        QCOMPARE(said(QStringLiteral("own figure from now on")), 1);
        // Told once before it was proved, then that it prints.
        QCOMPARE(said(QStringLiteral("Switch printer %1 off and on").arg(serial)), 1);
        const QStringList events = PrinterTest::LogCapture::Events().filter(reads);
        QCOMPARE(events.size(), 2);
        QVERIFY2(events.first().contains(QLatin1String("Switch printer")), qPrintable(events.join(QLatin1Char('\n'))));
        QVERIFY(!m_queue->IsPrinterBlocked(serial));
        QVERIFY2(m_queue->PrinterNote(serial).contains(QStringLiteral("own buffer figure, %1 ").arg(buffers)),
                 qPrintable(m_queue->PrinterNote(serial)));
        QCOMPARE(m_queue->OwnBufferFigure(serial), buffers);

        // A start knows the unit's figure at once.
        printing.reset();
        const std::unique_ptr<ZovPrintQueue> nextStart(newQueue());
        QCOMPARE(nextStart->OwnBufferFigure(serial), buffers);
        QVERIFY(!nextStart->IsPrinterBlocked(serial));
    }

    // The queries of `parameter` the emulated printer answered so far.
    static int queriesOf(int printer, const char *parameter)
    {
        int n = 0;
        for (int i = 0; i < zovemu_log_count(printer); ++i) {
            zovemu_log_entry entry;
            if (zovemu_log_get(printer, i, &entry) == 0 && entry.kind == ZOVEMU_LOG_QUERY
                && qstrcmp(entry.parameter, parameter) == 0)
                ++n;
        }
        return n;
    }

    // A fault on printer A, then every printer switched off and on and
    // given one more photo: afterwards every photo printed once, or was
    // written off with its copy and one event that says it may have
    // printed; no printer is blocked, none got planes on top of planes,
    // and each life counter grew by the pages the printer started (and its
    // own prints).
    void afterAFaultAndASwitchEveryPhotoPrintsOnce_data()
    {
        QTest::addColumn<int>("fault");
        // The queue finishes the photos before the switch (A holds no
        // planes by then); else they wait for it.
        QTest::addColumn<bool>("drainsFirst");
        QTest::newRow("every START lost, a print of its own while blocked") << int(OwnPrintWhileBlocked) << false;
        QTest::newRow("held page moved away, A back with the planes") << int(HeldMovedBack) << true;
        QTest::newRow("held page moved away, A switched off meanwhile") << int(HeldMovedSwitchedOff) << true;
        QTest::newRow("free buffers read above A's count, a switch, a restart") << int(BuffersReadHigh) << true;
        QTest::newRow("held page across a restart") << int(HeldAcrossRestart) << false;
        QTest::newRow("a start while A prints, then a START lost") << int(StartLostAfterAStartWhilePrinting) << true;
        QTest::newRow("stopped before the mark, restart while A holds the planes") << int(StoppedBeforeTheMark) << false;
    }
    void afterAFaultAndASwitchEveryPhotoPrintsOnce()
    {
        QFETCH(int, fault);
        QFETCH(bool, drainsFirst);
        zovemu_reset();
        zovemu_keep_pages(64);
        const QString tag = QStringLiteral("X%1").arg(fault);
        const QString serialA = tag + QLatin1Char('A');
        const QString serialB = tag + QLatin1Char('B');
        QMap<QString, int> printers;
        printers.insert(serialA, PrinterTest::AddPrinter("VT330", serialA.toUtf8().constData(), "MT00310"));
        if (fault == HeldMovedBack || fault == HeldMovedSwitchedOff)
            printers.insert(serialB, PrinterTest::AddPrinter("VT330", serialB.toUtf8().constData(), "MT00310"));
        const int a = printers.value(serialA);
        QHash<int, int> counterBefore;
        QHash<int, int> ownPrints;
        for (const int id : std::as_const(printers)) {
            QVERIFY(id > 0);
            counterBefore.insert(id, lifeCounter(id));
        }
        settings()->SetArchiveImages(false);
        PrinterTest::LogCapture log;
        auto restore = qScopeGuard([] { s_folderFlushesBeforeFailing = -1; });
        std::optional<EmulatedPrinting> printing(std::in_place, m_queue, m_interface);
        std::optional<QSignalSpy> handled(std::in_place, m_queue, &ZovPrintQueue::printResultHandled);

        // Each photo in a colour of its own, to tell its pages by.
        static const QColor palette[] = {QColor(200, 40, 30),  QColor(30, 200, 40),  QColor(40, 30, 200),
                                         QColor(200, 200, 40), QColor(40, 200, 200), QColor(200, 40, 200),
                                         QColor(120, 120, 120)};
        struct Photo
        {
            QString file;
            QColor colour;
            QString serial;
        };
        QList<Photo> photos;
        const auto photoFor = [&](const QString &serial) -> ZovPrintJob * {
            const int i = int(photos.size());
            const QString file = path(QStringLiteral("%1p%2_6x8.jpg").arg(tag.toLower()).arg(i));
            if (i >= int(std::size(palette)) || !PrinterTest::WriteImage(file, 60, 40, palette[i])
                || !PreparedFileRecord::Commit(file, file, 1, {}))
                return nullptr;
            photos.append({file, palette[i], serial});
            return vt330Job(QFileInfo(file).fileName(), file, serial);
        };
        const auto send = [&](ZovPrintJob *printJob) {
            m_queue->RegisterJobsForPrinter(printJob->PrinterSerialNumber(), 1);
            m_queue->AddJob(printJob);
        };
        // The station stops and starts again: what it knew is lost, the
        // disk is kept (writes work again), and the start queues every
        // photo whose record still owes a print.
        const auto restart = [&] {
            handled.reset();
            printing.reset();
            delete m_queue;
            s_folderFlushesBeforeFailing = -1;
            m_queue = newQueue();
            printing.emplace(m_queue, m_interface);
            handled.emplace(m_queue, &ZovPrintQueue::printResultHandled);
            for (const Photo &photo : std::as_const(photos)) {
                if (QFile::exists(photo.file) && PreparedFileRecord::PrintsLeft(photo.file) > 0)
                    send(vt330Job(QFileInfo(photo.file).fileName(), photo.file, photo.serial));
            }
        };
        // Runs go on with what the queue holds now.
        const auto runsGoOn = [&](int runs) {
            const qsizetype from = handled->size();
            return QTest::qWaitFor([&] { return handled->size() >= from + runs || m_queue->Jobs().isEmpty(); },
                                   ZOV_TEST_HANG_MS);
        };

        switch (fault) {
        case OwnPrintWhileBlocked: {
            // Every START of the page lost: A is blocked with the page
            // open, and makes a print of its own while it is.
            for (int i = 0; i <= ZovInterface::s_startAloneTries; ++i)
                QCOMPARE(zovemu_fail_command(a, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
            ZovPrintJob *printJob = photoFor(serialA);
            QVERIFY(printJob);
            send(printJob);
            QTRY_VERIFY_WITH_TIMEOUT(!m_queue->PrinterNote(serialA).isEmpty(), ZOV_TEST_HANG_MS);
            PrinterTest::Set(a, "own_prints", 1);
            ownPrints.insert(a, 1);
            QVERIFY(runsGoOn(5));
            break;
        }
        case HeldMovedBack:
        case HeldMovedSwitchedOff: {
            // The page is held (its mark cannot be written) and A is
            // unplugged, keeping the planes; its job is moved to B, as
            // the station moves the jobs of a printer away.
            ZovPrintJob *printJob = photoFor(serialA);
            QVERIFY(printJob);
            const QPointer<ZovPrintJob> held(printJob);
            // The record is written before the page; every write after fails.
            s_folderFlushesBeforeFailing = 1;
            send(printJob);
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->PageStateOf(photos[0].file) == PageFate::Held, ZOV_TEST_HANG_MS);
            PrinterTest::Set(a, "unplugged", 1);
            QVERIFY(runsGoOn(2));
            m_queue->PausePrinting();
            QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
            QTRY_VERIFY_WITH_TIMEOUT(!m_queue->IsPrintRunning(), ZOV_TEST_HANG_MS);
            QVERIFY(held);
            ZovPrintJob *moved = vt330Job(held->Id() + QStringLiteral("-moved"), photos[0].file, serialB);
            if (m_queue->ReplaceJob(held, moved))
                photos[0].serial = serialB;
            else
                delete moved;
            m_queue->ResumePrinting();
            // The disk takes writes again; A comes back holding the
            // planes, or switched off meanwhile, holding nothing.
            s_folderFlushesBeforeFailing = -1;
            if (fault == HeldMovedSwitchedOff)
                PrinterTest::Set(a, "switched_off", 1);
            PrinterTest::Set(a, "unplugged", 0);
            if (fault == HeldMovedSwitchedOff)
                PrinterTest::Set(a, "switched_off", 0);
            break;
        }
        case BuffersReadHigh: {
            // One reading of A's free buffers says 3 (A has 2), A idle.
            static const char misread[] = "FB:3";
            QCOMPARE(zovemu_set_reply(a, "INFO", "FREE_PBUFFER", misread, qstrlen(misread), 0), 0);
            const int before = queriesOf(a, "FREE_PBUFFER");
            ZovPrintJob *printJob = photoFor(serialA);
            QVERIFY(printJob);
            send(printJob);
            // The reply is put right as soon as it was read.
            QVERIFY(QTest::qWaitFor([&] { return queriesOf(a, "FREE_PBUFFER") > before; }, ZOV_TEST_HANG_MS));
            QCOMPARE(zovemu_set_reply(a, "INFO", "FREE_PBUFFER", nullptr, 0, 0), 0);
            // The next photo prints, or A is taken for a printer that
            // holds planes; then A is switched off and on, and the station
            // restarts.
            ZovPrintJob *next = photoFor(serialA);
            QVERIFY(next);
            send(next);
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty() || m_queue->IsPrinterBlocked(serialA), ZOV_TEST_HANG_MS);
            PrinterTest::Set(a, "switched_off", 1);
            PrinterTest::Set(a, "switched_off", 0);
            ZovPrintJob *third = photoFor(serialA);
            QVERIFY(third);
            send(third);
            QVERIFY(runsGoOn(5));
            restart();
            QVERIFY(runsGoOn(5));
            break;
        }
        case HeldAcrossRestart: {
            ZovPrintJob *printJob = photoFor(serialA);
            QVERIFY(printJob);
            s_folderFlushesBeforeFailing = 1;
            send(printJob);
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->PageStateOf(photos[0].file) == PageFate::Held, ZOV_TEST_HANG_MS);
            QVERIFY(runsGoOn(3));
            restart();
            QVERIFY(runsGoOn(5));
            break;
        }
        case StartLostAfterAStartWhilePrinting: {
            // A prints a page of the station (until told to end it) when
            // the station restarts; the first START after the restart is
            // lost, and the page A printed ends a few runs later.
            PrinterTest::Set(a, "print_ms", 10 * ZOV_TEST_HANG_MS);
            ZovPrintJob *printJob = photoFor(serialA);
            QVERIFY(printJob);
            send(printJob);
            QTRY_COMPARE_WITH_TIMEOUT(startedPages(a), 1, ZOV_TEST_HANG_MS);
            QCOMPARE(zovemu_fail_command(a, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -7 /* time-out */), 0);
            restart();
            QVERIFY(zovemu_is_printing(a));
            PrinterTest::Set(a, "print_ms", 1000);
            for (int i = 0; i < 2; ++i) {
                ZovPrintJob *next = photoFor(serialA);
                QVERIFY(next);
                send(next);
            }
            // At work with a buffer taken, A may hold planes no START
            // followed: nothing goes to it until it reads every buffer free.
            QVERIFY(runsGoOn(3));
            QCOMPARE(zovemu_page_count(a), 1);
            zovemu_finish_printing(a);
            QTRY_COMPARE_WITH_TIMEOUT(PrinterTest::LogCapture::Count(QStringLiteral("START of a page to %1 failed").arg(serialA)),
                                      1, ZOV_TEST_HANG_MS);
            QVERIFY(runsGoOn(3));
            break;
        }
        case StoppedBeforeTheMark: {
            // From the mark on nothing reaches the disk, as when the
            // station is killed right after the planes went; it starts
            // again while A holds them, a second photo waiting.
            QList<ZovPrintJob *> jobs;
            for (int i = 0; i < 2; ++i) {
                jobs << photoFor(serialA);
                QVERIFY(jobs.last());
            }
            s_folderFlushesBeforeFailing = 1;
            for (ZovPrintJob *printJob : std::as_const(jobs))
                send(printJob);
            zovemu_page first;
            QTRY_VERIFY_WITH_TIMEOUT(zovemu_page_get(a, 0, &first) == 0 && first.planes == 3, ZOV_TEST_HANG_MS);
            restart();
            QVERIFY(runsGoOn(5));
            break;
        }
        default:
            QFAIL("no such fault");
        }

        if (drainsFirst)
            QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        // Every printer switched off and on, and given one more photo.
        for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
            PrinterTest::Set(it.value(), "switched_off", 1);
            PrinterTest::Set(it.value(), "switched_off", 0);
        }
        for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
            ZovPrintJob *last = photoFor(it.key());
            QVERIFY(last);
            send(last);
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QVERIFY(m_queue->WaitForRun(ZOV_TEST_HANG_MS));
        zovemu_finish_printing(0);

        const QStringList events = PrinterTest::LogCapture::Events();
        QList<int> prints(photos.size(), 0);
        // What a start would read of the printers blocked.
        const std::unique_ptr<ZovPrintQueue> nextStart(newQueue());
        for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
            const int id = it.value();
            QVERIFY2(zovemu_protocol_errors(id) == 0, zovemu_last_protocol_error(id));
            QVERIFY(!m_queue->IsPrinterBlocked(it.key()));
            QVERIFY(!nextStart->IsPrinterBlocked(it.key()));
            QVERIFY2(m_queue->PrinterNote(it.key()).isEmpty(), qPrintable(m_queue->PrinterNote(it.key())));
            int started = 0;
            for (int i = 0; i < zovemu_page_count(id); ++i) {
                zovemu_page page;
                QCOMPARE(zovemu_page_get(id, i, &page), 0);
                QVERIFY(page.started <= 1);
                if (!page.started) {
                    // Planes no START followed went with a switch.
                    QVERIFY2(QByteArray(page.error).contains("dropped"), page.error);
                    continue;
                }
                QVERIFY2(page.ok, page.error);
                ++started;
                unsigned char rgb[3] = {0, 0, 0};
                QCOMPARE(zovemu_page_pixel(id, i, page.width / 2, page.height / 2, rgb), 0);
                qsizetype photo = 0;
                while (photo < photos.size()
                       && !(qAbs(rgb[0] - photos[photo].colour.red()) < 45 && qAbs(rgb[1] - photos[photo].colour.green()) < 45
                            && qAbs(rgb[2] - photos[photo].colour.blue()) < 45))
                    ++photo;
                QVERIFY2(photo < photos.size(), qPrintable(QStringLiteral("page %1 of %2 is of no photo: %3 %4 %5")
                                                               .arg(i)
                                                               .arg(it.key())
                                                               .arg(rgb[0])
                                                               .arg(rgb[1])
                                                               .arg(rgb[2])));
                ++prints[photo];
            }
            QCOMPARE(lifeCounter(id), counterBefore.value(id) + started + ownPrints.value(id));
        }
        for (qsizetype i = 0; i < photos.size(); ++i) {
            const QString name = QFileInfo(photos[i].file).fileName();
            QVERIFY2(prints[i] <= 1, qPrintable(name + QStringLiteral(" printed %1 times").arg(prints[i])));
            // Gone, or owing nothing (a stop came before its release: a
            // start releases it and prints nothing).
            QVERIFY2(!QFile::exists(photos[i].file) || PreparedFileRecord::PrintsLeft(photos[i].file) == 0,
                     qPrintable(name + QStringLiteral(" is still owed, %1 prints left").arg(PreparedFileRecord::PrintsLeft(photos[i].file))));
            if (prints[i] == 1)
                continue;
            const QStringList said = events.filter(name).filter(QStringLiteral("may have printed"));
            QVERIFY2(said.size() == 1, qPrintable(name + QLatin1Char('\n') + events.join(QLatin1Char('\n'))));
            QVERIFY2(QFile::exists(ZovPrintQueue::PrintedFolderOf(photos[i].file) + QLatin1Char('/') + name), qPrintable(name));
        }
    }

    void archivePath_data()
    {
        QTest::addColumn<int>("metrics");
        QTest::addColumn<QString>("sizeFolder");
        QTest::newRow("inches") << int(E::Inches) << "4x6";
        QTest::newRow("centimetres") << int(E::Cm) << "10x15";
    }
    void extensionOfName()
    {
        QCOMPARE(withoutExtension(QStringLiteral("photo.4x6.jpg")), QStringLiteral("jpg"));
        QCOMPARE(withoutExtension(QStringLiteral("photo.")), QString());
        QVERIFY(withoutExtension(QStringLiteral("photo")).isNull());
    }
    void archivePath()
    {
        QFETCH(int, metrics);
        QFETCH(QString, sizeFolder);
        settings()->SetMetrics(static_cast<E::ZovMetrics>(metrics));
        const QString file = path(QStringLiteral("photo_4x6.jpg"));
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        const QDateTime when(QDate(2024, 1, 31), QTime(15, 45, 1, 123));
        QVERIFY(m_archiver->Archive(file, E::CSP_6x4, when));
        const QString expected = path(QStringLiteral("archive/2024.01.31/%1/20240131T-154501-123_photo_4x6.jpg")
                                          .arg(sizeFolder));
        QVERIFY2(QFile::exists(expected), qPrintable(expected));
        QVERIFY(!QFile::exists(file));

        // Same name at the same moment: refused, the file stays.
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        QVERIFY(!m_archiver->Archive(file, E::CSP_6x4, when));
        QVERIFY(QFile::exists(file));
        // Another day gets its own folder.
        QVERIFY(m_archiver->Archive(file, E::CSP_6x4, when.addDays(1)));
        QVERIFY(QDir(path(QStringLiteral("archive/2024.02.01/") + sizeFolder)).exists());
        // A missing file: false, the folders are made all the same.
        QVERIFY(!m_archiver->Archive(path(QStringLiteral("missing.jpg")), E::CSP_5x7, when));
        QVERIFY(QDir(path(QStringLiteral("archive/2024.01.31/")) + E::ZovMediaSizeToString(E::CSP_5x7)).exists());
        // Now: one reading of the clock for folder and name.
        QVERIFY(PrinterTest::WriteImage(file, 20, 10));
        QVERIFY(m_archiver->Archive(file, E::CSP_6x4));
        const QStringList files = archived().filter(QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd")));
        QCOMPARE(files.size(), 1);
        QVERIFY(QFileInfo(files.first()).fileName().startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
        settings()->SetMetrics(E::Inches);
    }
};

int main(int argc, char **argv)
{
    LMApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !PrinterTest::SetUpProgramFolder(dir.path()) || !app.Initialize())
        return 1;
    TestPrintQueue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printqueue.moc"
