// The printer manager's refresh loop: the merge and its signals with a
// scripted query, and the real printer query against emulated printers
// that appear, vanish and come back.

#include "LMApplication.h"
#include "PrinterTestSupport.h"
#include "ZovInterface.h"
#include "ZovManager.h"
#include "ZovManagerFake.h"
#include "ZovPrintJob.h"

#include "utilx.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <atomic>

using E = ZovEnums;

namespace {

ZovPrinterRecord record(const QString &serial, E::ZovPrinterState state = E::IDLE, int remaining = 100)
{
    ZovPrinterRecord r;
    r.serialNumber = serial;
    r.model = E::VT330_DEF;
    r.installedMedia = E::CSP_6x8;
    r.state = state;
    r.remainingPrints = remaining;
    r.firmware = QStringLiteral("VT330 1.30");
    return r;
}

// Scripted query results, one per query; the last one repeats.
class Script
{
public:
    void push(const QList<ZovPrinterRecord> &result)
    {
        QMutexLocker locker(&m_mutex);
        m_results.append(result);
    }
    QList<ZovPrinterRecord> next()
    {
        ++queries;
        if (block)
            gate.acquire();
        QMutexLocker locker(&m_mutex);
        return m_results.size() > 1 ? m_results.takeFirst() : m_results.value(0);
    }
    std::atomic<int> queries{0};
    std::atomic<bool> block{false};
    QSemaphore gate;

private:
    QMutex m_mutex;
    QList<QList<ZovPrinterRecord>> m_results;
};

// Records the manager's signals in the order they come.
class SignalOrder : public QObject
{
public:
    explicit SignalOrder(IZovManager *manager)
    {
        connect(manager, &IZovManager::printersChanged, this, [this] { names << QStringLiteral("changed"); });
        connect(manager, &IZovManager::printersReconnected, this, [this](const QStringList &serials) {
            names << QStringLiteral("reconnected:") + serials.join(QLatin1Char(','));
        });
        connect(manager, &IZovManager::printersQueried, this, [this] { names << QStringLiteral("queried"); });
    }
    // Waits for the next printersQueried and returns the signals up to it.
    QStringList nextRefresh()
    {
        QElapsedTimer t;
        t.start();
        while (!names.contains(QStringLiteral("queried")) && t.elapsed() < ZOV_TEST_HANG_MS)
            QTest::qWait(5);
        const int end = names.indexOf(QStringLiteral("queried"));
        if (end < 0)
            return {};
        const QStringList refresh = names.mid(0, end + 1);
        names = names.mid(end + 1);
        return refresh;
    }
    // Lets one query of the script through (the script blocks every
    // query until then) and returns the signals of its refresh: the next
    // refresh cannot come while the test looks at the printers, however
    // slow the machine.
    QStringList stepRefresh(Script &script)
    {
        script.gate.release(1);
        return nextRefresh();
    }
    QStringList names;
};

// Blocks every query of the script until the test lets it through
// (SignalOrder::stepRefresh); at the end the manager is paused and a query
// under way let go, so that none outlives the script.
auto stepped(Script &script, IZovManager &manager)
{
    script.block = true;
    return qScopeGuard([&script, &manager] {
        manager.Pause();
        script.block = false;
        script.gate.release(1000);
        manager.WaitForQuery(ZOV_TEST_HANG_MS);
    });
}

} // namespace

class TestZovManager : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        utilx_set_log_root(m_dir.filePath(QStringLiteral("corelog")).toUtf8().constData());
        QVERIFY(PrinterTest::SetUpProgramFolder(m_dir.path()));
    }

    void mergeAndSignalOrder()
    {
        Script script;
        script.push({record("A"), record("B")});
        script.push({record("B")});
        script.push({record("A"), record("B")});
        script.push({record("A"), record("B"), record("C")});
        ZovManager manager;
        manager.SetQueryFunction([&script] { return script.next(); });
        manager.SetRefreshInterval(20);
        SignalOrder order(&manager);
        PrinterTest::LogCapture log;
        const auto letGo = stepped(script, manager);

        QVERIFY(manager.Initialize());
        QCOMPARE(order.stepRefresh(script), (QStringList{"changed", "queried"}));
        const QList<ZovPrinter *> printers = manager.GetPrinters();
        QCOMPARE(printers.size(), 2);
        ZovPrinter *a = printers.at(0);
        ZovPrinter *b = printers.at(1);
        QCOMPARE(a->SerialNumber(), QStringLiteral("A"));
        QSignalSpy aUpdated(a, &ZovPrinter::updated);
        QSignalSpy bUpdated(b, &ZovPrinter::updated);

        // A missing: DISCONNECTED, with its old values; B updated.
        QCOMPARE(order.stepRefresh(script), QStringList{"queried"});
        QCOMPARE(a->State(), E::DISCONNECTED);
        QCOMPARE(a->RemainingPrints(), 100);
        QCOMPARE(aUpdated.count(), 1);
        QCOMPARE(bUpdated.count(), 1);

        // A back and idle: reported as reconnected before the query signal.
        QCOMPARE(order.stepRefresh(script), (QStringList{"reconnected:A", "queried"}));
        QCOMPARE(a->State(), E::IDLE);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("RECONNECTED")), 1);

        // C appears: appended after the known printers, no updated() for it.
        QCOMPARE(order.stepRefresh(script), (QStringList{"changed", "queried"}));
        QCOMPARE(manager.GetPrinters().size(), 3);
        ZovPrinter *c = manager.GetPrinters().at(2);
        QCOMPARE(c->SerialNumber(), QStringLiteral("C"));
        QCOMPARE(manager.GetPrinters().at(0), a); // same objects throughout
        QSignalSpy cUpdated(c, &ZovPrinter::updated);
        QCOMPARE(order.stepRefresh(script), QStringList{"queried"});
        QCOMPARE(cUpdated.count(), 1);
    }

    void errorStates()
    {
        Script script;
        script.push({record("P", E::PAPER_END), record("D", E::IDLE)});
        script.push({record("P", E::IDLE)});                               // P fixed, D gone
        script.push({record("P", E::IDLE), record("D", E::PAPER_END)});    // D back with an error
        script.push({record("P", E::IDLE), record("D", E::IDLE)});         // D fixed
        script.push({record("P", E::COVER_OPEN), record("D", E::IDLE)});
        script.push({record("P", E::IDLE), record("D", E::IDLE)});
        ZovManager manager;
        manager.SetQueryFunction([&script] { return script.next(); });
        manager.SetRefreshInterval(20);
        SignalOrder order(&manager);
        const auto letGo = stepped(script, manager);
        manager.Initialize();
        QCOMPARE(order.stepRefresh(script), (QStringList{"changed", "queried"}));
        QCOMPARE(order.stepRefresh(script), (QStringList{"reconnected:P", "queried"}));
        QCOMPARE(order.stepRefresh(script), QStringList{"queried"});
        QCOMPARE(manager.GetPrinters().at(1)->State(), E::PAPER_END);
        QCOMPARE(order.stepRefresh(script), (QStringList{"reconnected:D", "queried"}));
        QCOMPARE(order.stepRefresh(script), QStringList{"queried"});
        QCOMPARE(order.stepRefresh(script), (QStringList{"reconnected:P", "queried"}));
    }

    void emptyResultsAndDuplicates()
    {
        Script script;
        script.push({record("X"), record("X"), record("Y")});
        script.push({});
        ZovManager manager;
        manager.SetQueryFunction([&script] { return script.next(); });
        manager.SetRefreshInterval(20);
        SignalOrder order(&manager);
        const auto letGo = stepped(script, manager);
        manager.Initialize();
        QCOMPARE(order.stepRefresh(script), (QStringList{"changed", "queried"}));
        QCOMPARE(manager.GetPrinters().size(), 2); // one object per serial number
        QCOMPARE(order.stepRefresh(script), QStringList{"queried"});
        for (const ZovPrinter *p : manager.GetPrinters())
            QCOMPARE(p->State(), E::DISCONNECTED);
    }

    void pauseAndRun()
    {
        Script script;
        script.push({record("A")});
        ZovManager manager;
        manager.SetQueryFunction([&script] { return script.next(); });
        manager.SetRefreshInterval(60 * 60 * 1000);
        SignalOrder order(&manager);
        manager.Initialize(); // the first query at once, not after the interval (an hour)
        QCOMPARE(order.nextRefresh(), (QStringList{"changed", "queried"}));
        manager.Pause();
        manager.SetRefreshInterval(20);
        QTest::qWait(150);
        QCOMPARE(script.queries.load(), 1);
        manager.Run();
        QTRY_VERIFY_WITH_TIMEOUT(script.queries.load() > 1, ZOV_TEST_HANG_MS);
    }

    void cancelDropsResultAndSkipsTicks()
    {
        Script script;
        script.push({record("A")});
        script.block = true;
        ZovManager manager;
        manager.SetQueryFunction([&script] { return script.next(); });
        manager.SetRefreshInterval(20);
        SignalOrder order(&manager);
        manager.Initialize();
        QTRY_VERIFY_WITH_TIMEOUT(script.queries.load() == 1, ZOV_TEST_HANG_MS);
        QTest::qWait(120); // ticks while the query runs are skipped
        QCOMPARE(script.queries.load(), 1);
        manager.Cancel();
        script.block = false;
        script.gate.release(1);
        QVERIFY(manager.WaitForQuery(ZOV_TEST_HANG_MS));
        manager.Pause();
        QTest::qWait(50);
        QVERIFY(order.names.isEmpty());
        QVERIFY(manager.GetPrinters().isEmpty());
    }

    void fakeManager()
    {
        ZovManagerFake manager;
        SignalOrder order(&manager);
        manager.Initialize();
        QCOMPARE(order.nextRefresh(), (QStringList{"changed", "queried"}));
        QCOMPARE(manager.GetPrinters().size(), 2);
        QCOMPARE(manager.GetPrinters().at(1)->SerialNumber(), QStringLiteral("DDDDDDD_VT450_25"));
        QCOMPARE(manager.GetPrinters().at(0)->FirmwareVersion(), 1.07);
        QCOMPARE(manager.QueryCount(), 1);
    }

    // The real printer query through the printer core and the emulator.
    void emulatedPrintersComeAndGo()
    {
        zovemu_reset();
        ZovInterface zovInterface;
        zovInterface.Init();
        ZovManager manager;
        manager.SetInterface(&zovInterface);
        manager.SetRefreshInterval(30);
        SignalOrder order(&manager);

        const int vt330 = PrinterTest::AddPrinter("VT330", "330A1", "MT00310");
        manager.Initialize();
        QCOMPARE(order.nextRefresh(), (QStringList{"changed", "queried"}));
        QCOMPARE(manager.GetPrinters().size(), 1);
        ZovPrinter *p = manager.GetPrinters().first();
        QCOMPARE(p->SerialNumber(), QStringLiteral("330A1"));
        QCOMPARE(p->Model(), E::VT330_DEF);
        QCOMPARE(p->InstalledMedia(), E::CSP_6x8);
        QCOMPARE(p->State(), E::IDLE);
        QCOMPARE(p->RemainingPrints(), 300); // the core's +50, the station's -50

        const int pz = PrinterTest::AddPrinter("PZ270", "PZ1", "MT00151");
        QStringList refresh = order.nextRefresh();
        while (refresh == QStringList{"queried"})
            refresh = order.nextRefresh();
        QCOMPARE(refresh, (QStringList{"changed", "queried"}));
        QCOMPARE(manager.GetPrinters().at(1)->InstalledMedia(), E::CSP_4x8);

        QCOMPARE(zovemu_remove_printer(vt330), 0);
        QTRY_COMPARE_WITH_TIMEOUT(p->State(), E::DISCONNECTED, ZOV_TEST_HANG_MS);
        order.names.clear();
        QVERIFY(PrinterTest::AddPrinter("VT330", "330A1", "MT00310") > 0);
        QTRY_VERIFY_WITH_TIMEOUT(order.names.contains(QStringLiteral("reconnected:330A1")), ZOV_TEST_HANG_MS);
        QCOMPARE(p->State(), E::IDLE);
        QCOMPARE(manager.GetPrinters().size(), 2);
        manager.Pause();
        QVERIFY(manager.WaitForQuery(ZOV_TEST_HANG_MS));
        Q_UNUSED(pz)
    }

    // While a batch goes out printer after printer, each printer's values
    // (what its row shows) follow it within one refresh: the print run lets
    // a waiting query have the printers between its pages. Each page is
    // slowed as real page preparation is, so the run is long.
    void printersFollowABatch()
    {
        zovemu_reset();
        const int count = 4;
        const int refresh = 1000;
        static constexpr int pageTime = 400;
        QList<int> ids;
        QStringList serials;
        for (int i = 0; i < count; ++i) {
            const QByteArray serial = "ROW" + QByteArray::number(i);
            ids << PrinterTest::AddPrinter("VT330", serial.constData(), "MT00310");
            // Printing for an hour: still printing when the test looks, however busy the machine.
            PrinterTest::Set(ids.last(), "print_ms", 60 * 60 * 1000);
            serials << QString::fromLatin1(serial);
        }
        ZovInterface zovInterface;
        zovInterface.Init();
        // One run: no time for the readings in a row of every buffer free
        // a fresh process owes before its first page to a printer.
        zovInterface.SetStartShowMs(0);
        ZovManager manager;
        manager.SetInterface(&zovInterface);
        manager.SetRefreshInterval(refresh);
        SignalOrder order(&manager);
        manager.Initialize();
        QCOMPARE(order.nextRefresh(), (QStringList{"changed", "queried"}));
        QHash<QString, ZovPrinter *> bySerial;
        for (ZovPrinter *p : manager.GetPrinters())
            bySerial.insert(p->SerialNumber(), p);
        QCOMPARE(bySerial.size(), count);
        for (ZovPrinter *p : std::as_const(bySerial)) {
            QCOMPARE(p->State(), E::IDLE);
            QCOMPARE(p->RemainingPrints(), 300);
        }

        ZovPrintRunInput input;
        input.appDirectory = m_dir.path();
        for (int i = 0; i < count; ++i) {
            ZovPrintJobData job;
            job.id = QStringLiteral("row%1").arg(i);
            job.printerSerialNumber = serials.at(i);
            job.printerModel = E::VT330_DEF;
            job.media = E::CSP_6x8;
            job.originalMedia = E::CSP_6x8;
            job.imagePath = m_dir.filePath(job.id + QStringLiteral(".jpg"));
            job.layout = 1;
            QVERIFY(PrinterTest::WriteImage(job.imagePath, 60, 80));
            input.jobs << job;
        }

        ZovInterface::s_pageSentHook = [] { QThread::msleep(pageTime); };
        auto restoreHook = qScopeGuard([] { ZovInterface::s_pageSentHook = nullptr; });
        QElapsedTimer clock;
        clock.start();
        QFuture<ZovPrintRunResult> run = QtConcurrent::run([&zovInterface, input] { return zovInterface.Print(input); });
        // Times are counted in the manager's queries, not in milliseconds.
        int queries = 0;
        connect(&manager, &IZovManager::printersQueried, this, [&queries] { ++queries; });
        QList<int> sentAt(count, -1);
        QList<int> seenAt(count, -1);
        auto allSeen = [&seenAt] { return !seenAt.contains(-1); };
        // Pages take their time on a busy machine: watched until the run has
        // ended and a few queries have passed (bounded by the hang ceiling).
        int queriesAtRunEnd = -1;
        while (!allSeen() && clock.elapsed() < ZOV_TEST_HANG_MS) {
            if (run.isFinished() && queriesAtRunEnd < 0)
                queriesAtRunEnd = queries;
            if (queriesAtRunEnd >= 0 && queries > queriesAtRunEnd + 3)
                break;
            for (int i = 0; i < count; ++i) {
                if (sentAt[i] < 0 && zovemu_page_count(ids.at(i)) > 0)
                    sentAt[i] = queries;
                const ZovPrinter *p = bySerial.value(serials.at(i));
                if (seenAt[i] < 0 && p->RemainingPrints() != 300)
                    seenAt[i] = queries;
            }
            QTest::qWait(10);
        }
        run.waitForFinished();
        QCOMPARE(run.result().printedIds.size(), count);
        QVERIFY2(clock.elapsed() >= count * pageTime, "the batch took its time");
        for (int i = 0; i < count; ++i) {
            const ZovPrinter *p = bySerial.value(serials.at(i));
            QVERIFY2(sentAt[i] >= 0 && seenAt[i] >= 0, qPrintable(serials.at(i)));
            // The printer shows what it does: printing its page, one print fewer.
            QCOMPARE(p->State(), E::PRINTING);
            QCOMPARE(p->RemainingPrints(), 299);
            // Shown by the query under way when the page went out or, at
            // the latest, by the next one.
            const int late = seenAt[i] - sentAt[i];
            QVERIFY2(late <= 2, qPrintable(QStringLiteral("%1 showed its first page %2 queries after it was sent")
                                               .arg(serials.at(i))
                                               .arg(late)));
        }
        manager.Pause();
        QVERIFY(manager.WaitForQuery(ZOV_TEST_HANG_MS));
    }

    void queryMapping()
    {
        zovemu_reset();
        ZovInterface zovInterface;
        zovInterface.Init();
        const int mm = PrinterTest::AddPrinter("VT450", "MM1", "MT00510");
        zovemu_set(mm, "media_lot", "MLMM0042");
        zovemu_set(mm, "media_class", "0003");
        zovemu_set(mm, "firmware", "VT330A 1.0"); // a VT450 is American only as VT450A
        const int pp = PrinterTest::AddPrinter("VT450", "PP1", "MT00510");
        zovemu_set(pp, "media_class", "0003");
        zovemu_set(pp, "firmware", "VT450A 1.2");
        const int pd = PrinterTest::AddPrinter("PZ270", "PD1", "MT00161");
        zovemu_set(pd, "media_class", "0002");
        const int american = PrinterTest::AddPrinter("VT330", "US1", "MT00310");
        zovemu_set(american, "firmware", "VT330A 1.31");
        zovemu_set(american, "sensor", "HMD-45;XYZ;HDT-31");
        PrinterTest::Set(american, "media_quantity", 30);
        PrinterTest::Set(american, "remaining_quantity", 7);
        const int vt15 = PrinterTest::AddPrinter("VT15", "15A", "MT00400");
        PrinterTest::Set(vt15, "media_quantity", 50);
        zovemu_set(vt15, "sensor", "HDT-x");

        const QList<ZovPrinterRecord> records = zovInterface.QueryPrinters(E::Inches);
        QCOMPARE(records.size(), 5);
        QHash<QString, ZovPrinterRecord> bySerial;
        for (const ZovPrinterRecord &r : records)
            bySerial.insert(r.serialNumber, r);
        QCOMPARE(bySerial["MM1"].mediaClass, E::MM);
        QVERIFY(!bySerial["MM1"].isAmerican);
        QCOMPARE(bySerial["PP1"].mediaClass, E::ZTR);
        QVERIFY(bySerial["PP1"].isAmerican);
        QCOMPARE(bySerial["PD1"].mediaClass, E::QXL);
        QCOMPARE(bySerial["PD1"].installedMedia, E::CSP_4P5x8);
        QCOMPARE(bySerial["US1"].mediaClass, E::LX);
        QVERIFY(bySerial["US1"].isAmerican);
        QCOMPARE(bySerial["US1"].humidity, 45);
        QCOMPARE(bySerial["US1"].headTemperature, 31);
        QCOMPARE(bySerial["US1"].remainingPrints, 30);
        QCOMPARE(bySerial["US1"].remainingQuantity, 7);
        QCOMPARE(bySerial["15A"].model, E::KC);
        QCOMPARE(bySerial["15A"].remainingPrints, 0);
        QCOMPARE(bySerial["15A"].headTemperature, 0);

        // The printer objects made from the query.
        QList<ZovPrinter *> *printers = zovInterface.GetPrinters();
        QCOMPARE(printers->size(), 5);
        QVERIFY(printers->first()->parent() == nullptr);
        qDeleteAll(*printers);
        delete printers;

        zovemu_reset();
        QVERIFY(zovInterface.QueryPrinters(E::Inches).isEmpty());
        QCOMPARE(zovemu_open_handles(0), 0);
    }

    void sensorText_data()
    {
        QTest::addColumn<QString>("sensor");
        QTest::addColumn<int>("head");
        QTest::addColumn<int>("humidity");
        QTest::newRow("both, humidity first") << "HMD-40;HDT-25" << 25 << 40;
        QTest::newRow("both in one part") << "HDT-HMD-33" << 33 << 33;
        QTest::newRow("later part wins") << "HDT-20;HDT-21" << 21 << -1;
        QTest::newRow("no head tag") << "HMD-12" << -1 << 12;
        QTest::newRow("not a number") << "HDT-abc" << 0 << -1;
    }
    void sensorText()
    {
        QFETCH(QString, sensor);
        QFETCH(int, head);
        QFETCH(int, humidity);
        ZovPrinterRecord r;
        r.headTemperature = -1;
        r.humidity = -1;
        ZovInterface::parseSensorInformation(sensor, &r);
        QCOMPARE(r.headTemperature, head);
        QCOMPARE(r.humidity, humidity);
    }
};

int main(int argc, char **argv)
{
    LMApplication app(argc, argv);
    TestZovManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zovmanager.moc"
