// The station's own services end to end: the application starts its base
// services, the printer manager finds an emulated printer, a queued job is
// printed by the print queue's own timer through the printer interface, the
// printer receives the page, and the image file is archived (or deleted).
// Quitting waits for a print run under way.

#include "IZovManager.h"
#include "LMApplication.h"
#include "LMRepository.h"
#include "PrinterTestSupport.h"
#include "SettingsModel.h"
#include "ZovInterface.h"
#include "ZovManager.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"

#include "utilx.h"

#include <QDirIterator>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using E = ZovEnums;

namespace {

class BlockingInterface : public ZovInterface
{
public:
    using ZovInterface::Print;
    ZovPrintRunResult Print(const ZovPrintRunInput &input) override
    {
        entered.release();
        gate.acquire();
        ZovPrintRunResult r;
        for (const ZovPrintJobData &j : input.jobs)
            r.printedIds << j.id;
        return r;
    }
    QSemaphore entered;
    QSemaphore gate;
};

} // namespace

class TestPrintFlow : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_printer = 0;

    LMApplication *app() { return LMApplication::getLMApplication(); }
    SettingsModel *settings() { return app()->GetRepository()->GetSettings(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        utilx_set_log_root(m_dir.filePath(QStringLiteral("corelog")).toUtf8().constData());
        QVERIFY(PrinterTest::SetUpProgramFolder(m_dir.path()));
        QVERIFY(app()->Initialize());
        zovemu_reset();
        m_printer = PrinterTest::AddPrinter("VT330", "FLOW1", "MT00310");

        auto *manager = new ZovManager;
        manager->SetRefreshInterval(100);
        app()->SetZovManager(manager);
        QSignalSpy changed(manager, &IZovManager::printersChanged);
        QVERIFY(app()->StartBaseServices());
        QVERIFY(QDir(LMApplication::GetQueueFolderPath()).exists());
        QVERIFY(QDir(LMApplication::GetArchiveFolderPath()).exists());
        QVERIFY(QDir(LMApplication::GetTxtFolderPath()).exists());
        QVERIFY(app()->GetZovInterface() && app()->GetPrintQueue() && app()->GetImageArchiver());
        QCOMPARE(app()->GetZovManager(), manager);
        QVERIFY(changed.count() > 0 || changed.wait(ZOV_TEST_HANG_MS));
        QCOMPARE(manager->GetPrinters().size(), 1);
        QCOMPARE(manager->GetPrinters().first()->SerialNumber(), QStringLiteral("FLOW1"));
        app()->GetPrintQueue()->SetSendInterval(100);
    }

    void queuedJobIsPrinted_data()
    {
        QTest::addColumn<bool>("archive");
        QTest::newRow("archived") << true;
        QTest::newRow("deleted") << false;
    }
    void queuedJobIsPrinted()
    {
        QFETCH(bool, archive);
        settings()->SetArchiveImages(archive);
        settings()->SetMetrics(E::Inches);
        zovemu_pages_clear(m_printer);
        const QString image = LMApplication::GetQueueFolderPath() + QStringLiteral("/photo_4x6.jpg");
        QVERIFY(PrinterTest::WriteImage(image, 90, 60));

        const ZovPrinter *printer = app()->GetZovManager()->GetPrinters().first();
        auto *job = new ZovPrintJob(ZovPrintJob::NewId(), app());
        job->SetPrinterSerialNumber(printer->SerialNumber());
        job->SetPrinterModel(printer->Model());
        job->SetMedia(E::CSP_6x4);
        job->SetOriginalMedia(E::CSP_6x4);
        job->SetImagePath(image);
        job->SetLayout(1);
        ZovPrintQueue *queue = app()->GetPrintQueue();
        queue->AddJob(job);
        queue->RegisterJobsForPrinter(printer->SerialNumber(), 1);
        QCOMPARE(queue->GetNumberOfJobsForPrinter(printer->SerialNumber(), E::CSP_6x4, E::CSP_6x8), 1);

        QTRY_VERIFY_WITH_TIMEOUT(queue->Jobs().isEmpty(), ZOV_TEST_HANG_MS);
        QCOMPARE(queue->GetNumberOfJobsForPrinter(printer->SerialNumber(), E::CSP_6x4, E::CSP_6x8), 0);
        QCOMPARE(zovemu_page_count(m_printer), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(m_printer, 0, &page), 0);
        QVERIFY2(page.ok, page.error);
        QCOMPARE(QString::fromLatin1(page.multicut), QStringLiteral("00000402"));

        QVERIFY(!QFile::exists(image));
        QStringList archived;
        QDirIterator it(LMApplication::GetArchiveFolderPath(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            archived << it.next();
        if (archive) {
            QCOMPARE(archived.size(), 1);
            const QString day = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
            const QFileInfo info(archived.first());
            QVERIFY2(info.path().endsWith(QStringLiteral("/archive/%1/4x6").arg(day)), qPrintable(info.path()));
            QVERIFY(info.fileName().endsWith(QStringLiteral("_photo_4x6.jpg")));
            QFile::remove(archived.first());
        } else {
            QVERIFY(archived.isEmpty());
        }
    }

    void quittingWaitsForARun()
    {
        ZovPrintQueue *queue = app()->GetPrintQueue();
        auto *blocking = new BlockingInterface;
        queue->SetInterface(blocking);
        app()->GetZovManager()->Pause();
        queue->AddJob(new ZovPrintJob(QStringLiteral("slow")));
        QTRY_VERIFY_WITH_TIMEOUT(blocking->entered.available() > 0, ZOV_TEST_HANG_MS);

        // Bounded: a run that does not end within the time is reported.
        QVERIFY(!app()->WaitForPrinterWork(100));
        QThread *releaser = QThread::create([blocking] {
            QThread::msleep(300);
            blocking->gate.release();
        });
        releaser->start();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(app()->WaitForPrinterWork(ZOV_TEST_HANG_MS));
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(queue->WaitForRun(0));
        releaser->wait();
        delete releaser;
        queue->SetInterface(app()->GetZovInterface());
        delete blocking;
    }
};

int main(int argc, char **argv)
{
    LMApplication app(argc, argv);
    TestPrintFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_printflow.moc"
