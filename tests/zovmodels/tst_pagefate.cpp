// The states of a print file's page, one transition per row: the state it
// leaves, what the record on the disk says then, and what a start after a
// stop right there (a new owner that only has the disk) makes of it.

#include "DurableFile.h"
#include "PageFate.h"
#include "PreparedFileRecord.h"
#include "ZovPrintQueue.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <time.h>

#include <sys/stat.h>

#include <unistd.h>

namespace {

const QString s_printer = QStringLiteral("151001");
constexpr int s_counter = 1200;
// The printer's free buffers when it holds nothing.
constexpr int s_emptyBuffers = 2;

// A reading of the printer, idle: holding planes (a buffer taken) or
// nothing, at that counter.
PageFate::Snapshot idleReading(bool holdsPlanes, int counter)
{
    PageFate::Snapshot printer;
    printer.connected = true;
    printer.idle = true;
    printer.counter = counter;
    printer.emptyBuffers = s_emptyBuffers;
    printer.freeBuffers = holdsPlanes ? s_emptyBuffers - 1 : s_emptyBuffers;
    return printer;
}

// Makes a folder refuse new entries (root only); false when it cannot.
bool setReadOnly(const QString &folder, bool on)
{
    return ::geteuid() == 0
           && QProcess::execute(QStringLiteral("chattr"), {on ? QStringLiteral("+i") : QStringLiteral("-i"), folder})
                  == 0;
}

} // namespace

class TestPageFate : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_file = 0;

    // A file owing one print in a folder of its own (empty when its record
    // could not be written).
    QString fileOwingOnePrint(const QString &name)
    {
        const QString folder = m_dir.filePath(QString::number(++m_file));
        const QString file = folder + QLatin1Char('/') + name;
        if (!QDir().mkpath(folder) || !PreparedFileRecord::SetPrintsLeft(file, 1))
            return QString();
        return file;
    }
    // Its page marked and on its way to s_printer, measured from s_counter.
    static bool sendPage(PageFate &fate, const QString &file)
    {
        const QHash<QString, int> prints{{file, 1}};
        const PageFate::Count count{s_counter, 1, s_emptyBuffers};
        if (!fate.Prove(file) || !fate.Mark(prints, s_printer, count))
            return false;
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, count);
        return true;
    }

private slots:
    void eachTransitionAndAStopAfterIt_data()
    {
        // The steps from a file that owes 2 prints; the last one is the
        // transition under test. "!" before a step: the record cannot be
        // written while it runs.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("state");       // after the last step
        QTest::addColumn<bool>("result");     // of the last step (true for steps without one)
        QTest::addColumn<int>("left");        // the record's prints left
        QTest::addColumn<bool>("marked");     // the record says a page is on its way, with the counter
        QTest::addColumn<bool>("foundOpen");  // a start after a stop leaves the page to the printer's counter

        QTest::newRow("owed -> proven") << QStringList{"prove"} << int(PageFate::Proven) << true << 2 << false << false;
        QTest::newRow("owed, record not writable") << QStringList{"!prove"} << int(PageFate::Owed) << false << 2 << false
                                                   << false;
        QTest::newRow("proven -> marked") << QStringList{"prove", "mark"} << int(PageFate::Marked) << true << 2 << true
                                          << true;
        QTest::newRow("proven, mark not writable") << QStringList{"prove", "!mark"} << int(PageFate::Proven) << false
                                                   << 2 << false << false;
        QTest::newRow("marked -> counted") << QStringList{"prove", "mark", "sent"} << int(PageFate::Owed) << true << 1
                                           << false << false;
        QTest::newRow("marked, count not writable -> count owed")
            << QStringList{"prove", "mark", "!sent"} << int(PageFate::CountOwed) << true << 2 << true << true;
        QTest::newRow("count owed -> proven, count written")
            << QStringList{"prove", "mark", "!sent", "prove"} << int(PageFate::Proven) << true << 1 << false << false;
        QTest::newRow("marked -> owed, not sent") << QStringList{"prove", "mark", "notsent"} << int(PageFate::Owed)
                                                  << true << 2 << false << false;
        QTest::newRow("proven -> held") << QStringList{"prove", "!mark", "hold"} << int(PageFate::Held) << true << 2
                                        << false << false;
        QTest::newRow("held waits") << QStringList{"prove", "!mark", "hold", "prove"} << int(PageFate::Held) << false
                                    << 2 << false << false;
        QTest::newRow("held -> marked") << QStringList{"prove", "!mark", "hold", "mark"} << int(PageFate::Marked) << true
                                        << 2 << true << true;
        QTest::newRow("held -> owed, printer gone") << QStringList{"prove", "!mark", "hold", "notsent"}
                                                    << int(PageFate::Owed) << true << 2 << false << false;
        QTest::newRow("marked -> uncertain") << QStringList{"prove", "mark", "doubt"} << int(PageFate::Uncertain) << true
                                             << 2 << true << true;
        QTest::newRow("uncertain waits") << QStringList{"prove", "mark", "doubt", "prove"} << int(PageFate::Uncertain)
                                         << false << 2 << true << true;
        QTest::newRow("uncertain -> counted, the counter grew")
            << QStringList{"prove", "mark", "doubt", "grew"} << int(PageFate::Owed) << true << 1 << false << false;
        QTest::newRow("uncertain -> owed, the counter did not move")
            << QStringList{"prove", "mark", "doubt", "still"} << int(PageFate::Owed) << true << 2 << false << false;
        QTest::newRow("uncertain -> counted, the counter cannot tell")
            << QStringList{"prove", "mark", "doubt", "unknown"} << int(PageFate::Owed) << true << 1 << false << false;
        QTest::newRow("found on the disk -> uncertain")
            << QStringList{"prove", "mark", "stop", "found"} << int(PageFate::Uncertain) << true << 2 << true << true;
        QTest::newRow("found, then decided") << QStringList{"prove", "mark", "stop", "found", "grew"}
                                             << int(PageFate::Owed) << true << 1 << false << false;
    }

    void eachTransitionAndAStopAfterIt()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, state);
        QFETCH(bool, result);
        QFETCH(int, left);
        QFETCH(bool, marked);
        QFETCH(bool, foundOpen);

        const QString folder = m_dir.filePath(QString::number(++m_file));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/page_4x6.jpg");
        QFile image(file);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write("print");
        image.close();
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 2));

        QStringList events;
        auto fate = std::make_unique<PageFate>();
        const auto listen = [&events](PageFate *owner) {
            owner->report = [&events](const QString &text) { events << text; };
        };
        listen(fate.get());
        const QHash<QString, int> page{{file, 1}};
        const QStringList ids{QStringLiteral("job")};
        bool last = true;
        for (QString step : std::as_const(steps)) {
            const bool failing = step.startsWith(QLatin1Char('!'));
            step.remove(QLatin1Char('!'));
            if (failing && !setReadOnly(folder, true))
                QSKIP("this file system cannot keep a folder's entries");
            last = true;
            if (step == QLatin1String("prove"))
                last = fate->Prove(file);
            else if (step == QLatin1String("mark"))
                last = fate->Mark(page, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
            else if (step == QLatin1String("sent"))
                fate->Sent(page);
            else if (step == QLatin1String("notsent"))
                fate->NotSent(page);
            else if (step == QLatin1String("hold"))
                fate->Hold(page, ids, s_printer, PageFate::Count{s_counter, 1});
            else if (step == QLatin1String("doubt"))
                fate->Doubt(page, ids, s_printer, PageFate::Count{s_counter, 1});
            else if (step == QLatin1String("grew"))
                last = fate->Decide(file, PageFate::Grew) == 1;
            else if (step == QLatin1String("still"))
                last = fate->Decide(file, PageFate::Still) == 0;
            else if (step == QLatin1String("unknown"))
                last = fate->Decide(file, PageFate::Unknown) == 1;
            else if (step == QLatin1String("stop")) {
                fate = std::make_unique<PageFate>();
                listen(fate.get());
            } else if (step == QLatin1String("found"))
                last = fate->Found(file);
            else
                QFAIL(qPrintable(step));
            if (failing)
                QVERIFY(setReadOnly(folder, false));
        }

        QCOMPARE(int(fate->StateOf(file)), state);
        QCOMPARE(last, result);
        QCOMPARE(PreparedFileRecord::PrintsLeft(file), left);
        const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
        QCOMPARE(sending.PrinterDecides(), marked);
        if (marked) {
            QCOMPARE(sending.counter, s_counter);
            QCOMPARE(sending.printerSerial, s_printer);
            QCOMPARE(sending.prints, 1);
        }
        // A held or uncertain page keeps its printer from other pages.
        const bool open = state == PageFate::Held || state == PageFate::Uncertain;
        QCOMPARE(fate->OpenPages().contains(s_printer), open);
        // A failed write is told once; nothing else is.
        QCOMPARE(events.size(), steps.filter(QStringLiteral("!")).isEmpty() ? 0 : 1);

        // A stop now: the next start has the disk only.
        PageFate start;
        QCOMPARE(start.Found(file), foundOpen);
        if (foundOpen) {
            const PageFate::OpenPage found = start.OpenPages().value(s_printer);
            QCOMPARE(found.evidence.count.before, s_counter);
            QCOMPARE(found.evidence.count.adds, 1);
            QCOMPARE(found.evidence.count.emptyBuffers, s_emptyBuffers);
            // The START its mark was written for is counted as a try, and
            // the first two STARTs alone ahead of it: at most three went.
            QCOMPARE(found.evidence.tries, 3);
            QVERIFY(!found.evidence.triesExact);
            QCOMPARE(found.prints.value(file), 1);
        }
        QCOMPARE(start.Prove(file), !foundOpen);
    }

    // The one decision over an open page, from the page and a snapshot of
    // its printer alone. Columns: the page (held; found at a start, with no
    // jobs of this run; its count before and what it adds; STARTs alone
    // sent; ms since its last START, -1 for a page a start found and sent
    // nothing yet; ms open; told; its printer's free buffers when it holds
    // nothing, as its mark says, -1 not known), the printer (connected,
    // idle, counter, ms away, free buffers, -1 not read), and the step.
    void theNextStepOfAnOpenPage_data()
    {
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("adds");
        QTest::addColumn<int>("restarts");
        QTest::addColumn<int>("sinceStart");
        QTest::addColumn<int>("open");
        QTest::addColumn<bool>("told");
        QTest::addColumn<int>("empty");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("why");
        QTest::addColumn<bool>("tell");
        // An earlier reading showed the printer holding nothing, its
        // counter at the page's "before".
        QTest::addColumn<bool>("seen");
        // The reading before this one, in a row with it, showed the
        // printer idle holding nothing at this counter too.
        QTest::addColumn<bool>("again");
        const int h = 3600 * 1000;
        using F = PageFate;
        // clang-format off
        QTest::newRow("grew by what the page adds") << false << false << 1200 << 2 << 0 << 5000 << 5000 << false << -1 << true << true << 1202 << 0 << -1 << int(F::Settle) << int(F::Grew) << int(F::ByCounter) << false << false << true;
        QTest::newRow("adds not known, grew") << false << false << 1200 << 0 << 0 << 5000 << 5000 << false << -1 << true << true << 1203 << 0 << -1 << int(F::Settle) << int(F::Grew) << int(F::ByCounter) << false << false << true;
        QTest::newRow("grew by more than the page") << false << false << 1200 << 1 << 0 << 5000 << 5000 << false << -1 << true << true << 1202 << 0 << -1 << int(F::Settle) << int(F::Unknown) << int(F::OtherGrowth) << false << false << true;
        QTest::newRow("grew by less than the page") << false << false << 1200 << 2 << 0 << 5000 << 5000 << false << -1 << true << true << 1201 << 0 << -1 << int(F::Settle) << int(F::Unknown) << int(F::OtherGrowth) << false << false << true;
        QTest::newRow("went back") << false << false << 1200 << 1 << 0 << 5000 << 5000 << false << -1 << true << true << 5 << 0 << -1 << int(F::Settle) << int(F::Unknown) << int(F::WentBack) << false << false << true;
        QTest::newRow("not read now: waits for a reading") << false << false << 1200 << 1 << 0 << 5000 << 5000 << false << -1 << true << true << -1 << 0 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("not read for as long as an absence is waited for") << false << false << 1200 << 1 << 0 << 5000 << 12 * h << false << -1 << true << true << -1 << 0 << -1 << int(F::Settle) << int(F::Unknown) << int(F::Unreadable) << false << false << true;
        // Read now, but not before the page: the text says so, not "could not be read".
        QTest::newRow("not known before") << false << false << -1 << 1 << 0 << 5000 << 5000 << false << -1 << true << true << 1200 << 0 << -1 << int(F::Settle) << int(F::Unknown) << int(F::NotKnownBefore) << false << false << true;
        QTest::newRow("still printing") << false << false << 1200 << 1 << 0 << 5000 << 5000 << false << -1 << true << false << 1200 << 0 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("idle too soon after START") << false << false << 1200 << 1 << 0 << 1999 << 1999 << false << -1 << true << true << 1200 << 0 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("still: START alone") << false << false << 1200 << 1 << 0 << 2000 << 2000 << false << -1 << true << true << 1200 << 0 << -1 << int(F::StartAgain) << int(F::Still) << int(F::ByCounter) << false << false << true;
        QTest::newRow("still after two STARTs alone") << false << false << 1200 << 1 << 2 << 2000 << 9000 << false << -1 << true << true << 1200 << 0 << -1 << int(F::StartAgain) << int(F::Still) << int(F::ByCounter) << false << false << true;
        QTest::newRow("still after every START alone") << false << false << 1200 << 1 << 3 << 2000 << 9000 << false << -1 << true << true << 1200 << 0 << -1 << int(F::Settle) << int(F::Unknown) << int(F::StartsSpent) << false << false << true;
        QTest::newRow("found at a start, read too soon") << false << true << 1200 << 1 << 0 << -1 << 1999 << false << -1 << true << true << 1200 << 0 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found at a start, still, buffers not known: START alone") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << -1 << true << true << 1200 << 0 << -1 << int(F::StartAgain) << int(F::Still) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found at a start, grew") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << -1 << true << true << 1201 << 0 << -1 << int(F::Settle) << int(F::Grew) << int(F::ByCounter) << false << false << true;
        QTest::newRow("away a moment") << false << false << 1200 << 1 << 0 << 5000 << 59999 << false << -1 << false << false << -1 << 59999 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("away a minute: told") << false << false << 1200 << 1 << 0 << 5000 << 70000 << false << -1 << false << false << -1 << 60000 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << true << false << true;
        QTest::newRow("away long, told before") << false << false << 1200 << 1 << 0 << 5000 << 2 * h << true << -1 << false << false << -1 << 2 * h << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("away longer than the page is open") << false << false << 1200 << 1 << 0 << 5000 << 10 << false << -1 << false << false << -1 << 2 * h << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("away for good") << false << false << 1200 << 1 << 0 << 5000 << 12 * h << true << -1 << false << false << -1 << 12 * h << -1 << int(F::Settle) << int(F::Unknown) << int(F::LongAbsence) << false << false << true;
        QTest::newRow("back after an hour") << false << false << 1200 << 1 << 0 << 3600000 << h << true << -1 << true << true << 1201 << 0 << -1 << int(F::Settle) << int(F::Grew) << int(F::ByCounter) << false << false << true;
        QTest::newRow("held, printer there, buffers not known") << true << false << 1200 << 1 << 0 << -1 << 10 << false << -1 << true << true << 1200 << 0 << -1 << int(F::Finish) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("held, planes in the printer") << true << false << 1200 << 1 << 0 << -1 << 10 << false << 2 << true << true << 1200 << 0 << 1 << int(F::Finish) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("held, printer in an error state: waits") << true << false << 1200 << 1 << 0 << -1 << 10 << false << 2 << true << false << 1200 << 0 << 1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("held, the printer holds nothing: dropped") << true << false << 1200 << 1 << 0 << -1 << 10 << false << 2 << true << true << 1200 << 0 << 2 << int(F::Dropped) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("held, away a minute") << true << false << 1200 << 1 << 0 << -1 << 70000 << false << -1 << false << false << -1 << 70000 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << true << false << true;
        QTest::newRow("held, away for good") << true << false << 1200 << 1 << 0 << -1 << 12 * h << true << -1 << false << false << -1 << 12 * h << -1 << int(F::GiveUpHeld) << int(F::Unknown) << int(F::LongAbsence) << false << false << true;
        QTest::newRow("found, still, the printer holds planes: START alone") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << 2 << true << true << 1200 << 0 << 1 << int(F::StartAgain) << int(F::Still) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, still after a START alone, planes held") << false << true << 1200 << 1 << 1 << 2000 << 9000 << false << 2 << true << true << 1200 << 0 << 1 << int(F::StartAgain) << int(F::Still) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, planes held after every START alone: printer blocked") << false << true << 1200 << 1 << 3 << 2000 << 9000 << false << 2 << true << true << 1200 << 0 << 1 << int(F::BlockPrinter) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, START alone arrived") << false << true << 1200 << 1 << 1 << 2000 << 9000 << false << 2 << true << true << 1201 << 0 << 2 << int(F::Settle) << int(F::Grew) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, still, every buffer free: owed") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << 2 << true << true << 1200 << 0 << 2 << int(F::Settle) << int(F::Still) << int(F::ByCounter) << false << true << true;
        QTest::newRow("found, still, planes dropped after a START alone: owed") << false << true << 1200 << 1 << 1 << 2000 << 9000 << false << 2 << true << true << 1200 << 0 << 2 << int(F::Settle) << int(F::Still) << int(F::ByCounter) << false << true << true;
        QTest::newRow("found, still, buffers of an empty printer not known: START alone") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << -1 << true << true << 1200 << 0 << 1 << int(F::StartAgain) << int(F::Still) << int(F::ByCounter) << false << false << true;
        // Its model says what it has, this reading did not: the buffers
        // decide, so it waits for a reading (no START alone into what may
        // hold nothing, no write-off of a page whose planes may be there).
        QTest::newRow("found, still, free buffers not read: waits for a reading") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << 2 << true << true << 1200 << 0 << -1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, held planes, read too soon") << false << true << 1200 << 1 << 0 << -1 << 1999 << false << 2 << true << true << 1200 << 0 << 1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("of this run, still, every buffer free (switched off and on): owed") << false << false << 1200 << 1 << 0 << 2000 << 2000 << false << 2 << true << true << 1200 << 0 << 2 << int(F::Settle) << int(F::Still) << int(F::ByCounter) << false << true << true;
        QTest::newRow("of this run, planes held, counter grew by the page's prints, one reading: waits for a second") << false << false << 1200 << 1 << 0 << 2000 << 2000 << false << 2 << true << true << 1201 << 0 << 1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("of this run, planes held after every START alone: printer blocked") << false << false << 1200 << 1 << 3 << 2000 << 9000 << false << 2 << true << true << 1200 << 0 << 1 << int(F::BlockPrinter) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("of this run, every buffer free, grew by another amount: written off") << false << false << 1200 << 1 << 1 << 2000 << 9000 << false << 2 << true << true << 1203 << 0 << 2 << int(F::Settle) << int(F::Unknown) << int(F::OtherGrowth) << false << false << true;
        QTest::newRow("of this run, idle with a buffer taken before a late START may show: waits") << false << false << 1200 << 1 << 0 << 1500 << 1500 << false << 2 << true << true << 1200 << 0 << 1 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        // The first reading of nothing held at the page's counter may be a
        // misread: it is read again. Once seen so, growth is no longer the
        // page's: a print of the printer's own, or that reading was wrong.
        QTest::newRow("of this run, every buffer free, counter still, the first such reading: read again") << false << false << 1200 << 1 << 0 << 2000 << 2000 << false << 2 << true << true << 1200 << 0 << 2 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, every buffer free, counter still, the first such reading: read again") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << 2 << true << true << 1200 << 0 << 2 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << true;
        QTest::newRow("found, seen holding nothing at its counter, then grew by what the page adds: may have printed") << false << true << 1200 << 1 << 0 << -1 << 2000 << false << 2 << true << true << 1201 << 0 << 2 << int(F::Settle) << int(F::Unknown) << int(F::GrewWhenEmpty) << false << true << true;
        // One reply that reads every buffer free may be a misread while the
        // page's planes wait: nothing is decided from it alone.
        QTest::newRow("of this run, every buffer free, grew by the page, the first such reading: read again") << false << false << 1200 << 1 << 0 << 5000 << 5000 << false << 2 << true << true << 1201 << 0 << 2 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << false;
        QTest::newRow("of this run, every buffer free, grew by another amount, the first such reading: read again") << false << false << 1200 << 1 << 1 << 2000 << 9000 << false << 2 << true << true << 1203 << 0 << 2 << int(F::Wait) << int(F::Unknown) << int(F::ByCounter) << false << false << false;
        QTest::newRow("of this run, buffers not known, grew by the page: decided at once") << false << false << 1200 << 1 << 0 << 5000 << 5000 << false << -1 << true << true << 1201 << 0 << -1 << int(F::Settle) << int(F::Grew) << int(F::ByCounter) << false << false << false;
        // clang-format on
    }
    void theNextStepOfAnOpenPage()
    {
        QFETCH(bool, held);
        QFETCH(bool, found);
        QFETCH(int, before);
        QFETCH(int, adds);
        QFETCH(int, restarts);
        QFETCH(int, sinceStart);
        QFETCH(int, open);
        QFETCH(bool, told);
        QFETCH(int, empty);
        QFETCH(bool, connected);
        QFETCH(bool, idle);
        QFETCH(int, counter);
        QFETCH(int, away);
        QFETCH(int, free);
        QFETCH(int, action);
        QFETCH(int, verdict);
        QFETCH(int, why);
        QFETCH(bool, tell);
        QFETCH(bool, seen);
        QFETCH(bool, again);
        PageFate::OpenPage page;
        page.nothingAt = again ? counter : -1;
        page.printerSerial = s_printer;
        page.prints.insert(QStringLiteral("a_4x6.jpg"), 1);
        // A page a start found has no jobs of this run.
        if (!found)
            page.jobIds << QStringLiteral("job");
        page.phase = held ? PageFate::HeldBack : PageFate::Measuring;
        page.evidence.count = PageFate::Count{before, adds, empty};
        page.evidence.seenEmpty = seen;
        page.restarts = restarts;
        page.sinceStartMs = sinceStart;
        page.openMs = open;
        // A printer connected and not read now was not read since the page
        // opened.
        if (connected && (counter < 0 || free < 0))
            page.unreadForMs = open;
        page.told = told;
        PageFate::Snapshot printer;
        printer.connected = connected;
        printer.idle = idle;
        printer.counter = counter;
        printer.absentMs = away;
        printer.freeBuffers = free;
        PageFate::Timing timing;
        timing.spacingMs = 2000;
        timing.showMs = 2000;
        // Planes the printer shows have been read as long as a START may
        // take to show (planesAreReadLongEnough checks what comes before).
        page.planesForMs = timing.showMs;
        const PageFate::Step step = PageFate::NextStep(page, printer, timing);
        QCOMPARE(int(step.action), action);
        if (step.action == PageFate::Settle || step.action == PageFate::GiveUpHeld) {
            QCOMPARE(int(step.why), why);
            if (step.action == PageFate::Settle)
                QCOMPARE(int(step.verdict), verdict);
        }
        QCOMPARE(step.tell, tell);
    }

    // A printer away, or that cannot be read, for as long as an absence is
    // waited for gives its page up as one that may have printed, but for a
    // page whose planes were read held after its last START: no START goes
    // to a printer away or unread, so that page did not print. It is given
    // up as a held page is (printed anew, the printer blocked until it is
    // switched off and on), blocked for it or not. Columns: the page's
    // phase, planes held, the printer away (else connected, not read), the
    // action, why.
    void aPrinterLostForLongGivesUpAPageHeldUnprintedAsHeld_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<bool>("planesHeld");
        QTest::addColumn<bool>("away");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("why");
        using F = PageFate;
        // clang-format off
        QTest::newRow("measuring, planes held, away") << int(F::Measuring) << true << true << int(F::GiveUpHeld) << int(F::LongAbsence);
        QTest::newRow("measuring, planes held, not read") << int(F::Measuring) << true << false << int(F::GiveUpHeld) << int(F::Unreadable);
        QTest::newRow("measuring, planes not read held, away: may have printed") << int(F::Measuring) << false << true << int(F::Settle) << int(F::LongAbsence);
        QTest::newRow("measuring, planes not read held, not read: may have printed") << int(F::Measuring) << false << false << int(F::Settle) << int(F::Unreadable);
        QTest::newRow("blocked for it, planes held, away") << int(F::BlockedForIt) << true << true << int(F::GiveUpHeld) << int(F::LongAbsence);
        QTest::newRow("blocked for it, planes held, not read") << int(F::BlockedForIt) << true << false << int(F::GiveUpHeld) << int(F::Unreadable);
        QTest::newRow("blocked for it, planes not read held, not read: may have printed") << int(F::BlockedForIt) << false << false << int(F::Settle) << int(F::Unreadable);
        // clang-format on
    }
    void aPrinterLostForLongGivesUpAPageHeldUnprintedAsHeld()
    {
        QFETCH(int, phase);
        QFETCH(bool, planesHeld);
        QFETCH(bool, away);
        QFETCH(int, action);
        QFETCH(int, why);
        const PageFate::Timing timing;
        PageFate::OpenPage page;
        page.printerSerial = s_printer;
        page.prints.insert(QStringLiteral("a_4x6.jpg"), 1);
        page.jobIds << QStringLiteral("job");
        page.phase = PageFate::Phase(phase);
        page.evidence.count = PageFate::Count{s_counter, 1, s_emptyBuffers};
        page.evidence.blockedAt = phase == PageFate::BlockedForIt ? s_counter : -1;
        page.evidence.planesHeld = planesHeld;
        page.blocked = phase == PageFate::BlockedForIt;
        page.restarts = timing.startAloneTries;
        page.sinceStartMs = timing.giveUpMs;
        page.openMs = timing.giveUpMs;
        page.unreadForMs = timing.giveUpMs;
        PageFate::Snapshot printer = idleReading(true, -1);
        if (away) {
            printer.connected = false;
            printer.absentMs = timing.giveUpMs;
        }
        const PageFate::Step step = PageFate::NextStep(page, printer, timing);
        QCOMPARE(int(step.action), action);
        QCOMPARE(int(step.why), why);
        if (step.action == PageFate::Settle)
            QCOMPARE(int(step.verdict), int(PageFate::Unknown));
        // A moment less is no give-up.
        page.openMs = page.unreadForMs = timing.giveUpMs - 1;
        printer.absentMs = timing.giveUpMs - 1;
        QCOMPARE(int(PageFate::NextStep(page, printer, timing).action), int(PageFate::Wait));
    }

    // A page whose printer was blocked for it in this run waits in silence
    // for its printer away: the block's event asked for the printer to be
    // switched off and on. A page a start found judged against a block
    // (whether that block was ever said, no start knows: a write-off while
    // its printer was away is said after the block is written) is told as
    // any page whose printer is away. Columns: blocked for it in this run,
    // found at a start, the printer in the blocked list, whether told.
    void aPageJudgedAgainstABlockIsToldWhenItsPrinterIsAway_data()
    {
        QTest::addColumn<bool>("blockedHere");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("tell");
        QTest::newRow("blocked for it in this run") << true << true << false;
        QTest::newRow("found at a start, printer listed as blocked") << false << true << true;
        QTest::newRow("found at a start, printer not listed") << false << false << true;
    }

    void aPageJudgedAgainstABlockIsToldWhenItsPrinterIsAway()
    {
        QFETCH(bool, blockedHere);
        QFETCH(bool, listed);
        QFETCH(bool, tell);
        const QString folder = m_dir.filePath(QString::number(++m_file));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/blockedaway_4x6.jpg");
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        const QHash<QString, int> prints{{file, 1}};
        const PageFate::Count count{s_counter, 1, s_emptyBuffers};
        PageFate fate;
        qint64 now = 0;
        fate.SetClock([&now] { return now; });
        if (blockedHere) {
            QVERIFY(fate.Mark(prints, s_printer, count));
            fate.Doubt(prints, {QStringLiteral("job")}, s_printer, count);
            fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
            fate.BlockedFor(s_printer);
        } else {
            QVERIFY(!PreparedFileRecord::MarkSending(file, 1, s_printer, s_counter, 1, s_emptyBuffers, 1, s_counter)
                         .Failed());
            if (listed)
                fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
            QVERIFY(fate.Found(file));
        }
        now += 70000;
        PageFate::OpenPage page = fate.OpenPages().value(s_printer);
        QCOMPARE(int(page.phase), int(PageFate::BlockedForIt));
        page.blocked = listed;
        PageFate::Snapshot printer;
        printer.absentMs = 70000;
        const PageFate::Step step = PageFate::NextStep(page, printer, PageFate::Timing());
        QCOMPARE(int(step.action), int(PageFate::Wait));
        QCOMPARE(step.tell, tell);
    }

    // A page whose printer was blocked while it held the page's planes is
    // judged against the counter of the block, in the run that blocked it
    // and after a stop (the page found; the list of blocked printers read
    // back, or lost with only the page's mark left): growth since proves
    // nothing about the page (a print of the printer's own, or a START
    // shown late), and only a printer that holds nothing decides, read so
    // twice. Planes read twice in a row after the counter moved move the
    // block's counter there: that growth was not the page. Planes read
    // held for as long as a START may take to show after the last START
    // prove that START did not take: the page prints no more without
    // another, and growth since was prints of the printer's own. Columns:
    // the page found at a start (else of this run), the list kept across
    // the stop, the planes read held that long before the block, the
    // counter the planes were read at twice after the block (-1: not), the
    // printer's counter and free buffers now, the action and verdict.
    void aBlockedPageIsJudgedAgainstTheCounterOfItsBlock_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("listKept");
        QTest::addColumn<bool>("heldLong");
        QTest::addColumn<bool>("marksRefused");
        QTest::addColumn<int>("planesAt");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("blockedAt");
        using F = PageFate;
        const int c = s_counter;
        const int e = s_emptyBuffers;
        // clang-format off
        QTest::newRow("switched off and on, counter where it was: prints once") << false << true << false << false << -1 << c << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("a print of its own, then switched off and on: may have printed") << false << true << false << false << -1 << c + 1 << e << int(F::Settle) << int(F::Unknown) << c;
        QTest::newRow("still holds the planes after a print of its own: waits") << false << true << false << false << -1 << c + 1 << e - 1 << int(F::Wait) << int(F::Unknown) << c;
        QTest::newRow("planes read twice after a print of its own, then switched off and on: prints once") << false << true << false << false << c + 1 << c + 1 << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("after a stop, counter where it was: prints once") << true << true << false << false << -1 << c << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("after a stop, a print of its own: may have printed") << true << true << false << false << -1 << c + 1 << e << int(F::Settle) << int(F::Unknown) << c;
        QTest::newRow("after a stop, planes read twice after a print of its own: prints once") << true << true << false << false << c + 1 << c + 1 << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("after a stop, the list lost, a print of its own: may have printed") << true << false << false << false << -1 << c + 1 << e << int(F::Settle) << int(F::Unknown) << c;
        QTest::newRow("after a stop, the list lost, counter where it was: prints once") << true << false << false << false << -1 << c << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("planes held after its last START, a print of its own, then switched off and on: prints once") << false << true << true << false << -1 << c + 1 << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("after a stop, planes held after its last START, a print of its own: prints once") << true << true << true << false << -1 << c + 1 << e << int(F::Settle) << int(F::Still) << c;
        QTest::newRow("after a stop, the list lost, planes held after its last START, a print of its own: prints once") << true << false << true << false << -1 << c + 1 << e << int(F::Settle) << int(F::Still) << c;
        // Its mark could not be written once the planes were read held (nor
        // at the block): the list of blocked printers says so for it.
        QTest::newRow("after a stop, planes held after its last START, its mark not written since, a print of its own: prints once") << true << true << true << true << -1 << c + 1 << e << int(F::Settle) << int(F::Still) << c;
        // Given up while away or unread (its block's counter not known).
        QTest::newRow("after a stop, planes held after its last START, given up, its mark not written since: prints once") << true << true << true << true << -1 << c << e << int(F::Settle) << int(F::Still) << -1;
        QTest::newRow("after a stop, planes held after its last START, given up, its mark not written since, a print of its own: prints once") << true << true << true << true << -1 << c + 1 << e << int(F::Settle) << int(F::Still) << -1;
        // clang-format on
    }
    void aBlockedPageIsJudgedAgainstTheCounterOfItsBlock()
    {
        QFETCH(bool, found);
        QFETCH(bool, listKept);
        QFETCH(bool, heldLong);
        QFETCH(bool, marksRefused);
        QFETCH(int, planesAt);
        QFETCH(int, counter);
        QFETCH(int, free);
        QFETCH(int, action);
        QFETCH(int, verdict);
        QFETCH(int, blockedAt);
        const QString folder = m_dir.filePath(QStringLiteral("block%1").arg(++m_file));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/held_4x6.jpg");
        QFile image(file);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.close();
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        const QString blockedFile = folder + QStringLiteral("/blockedPrinters.txt");
        const QHash<QString, int> prints{{file, 1}};
        // Its STARTs alone never arrived: blocked at the counter then.
        qint64 now = 0;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        fate.KeepBlockedIn(blockedFile);
        QVERIFY(fate.Prove(file));
        const PageFate::Count count{s_counter - 1, 1, s_emptyBuffers};
        QVERIFY(fate.Mark(prints, s_printer, count));
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, count);
        fate.Restarted(s_printer, s_counter);
        // The marks refused from here (the list of blocked printers is written).
        const auto restore = qScopeGuard([] { DurableFile::s_refuseSeam = nullptr; });
        if (marksRefused)
            DurableFile::s_refuseSeam = [&blockedFile](const QString &path) { return path != blockedFile; };
        // Its planes read held, idle, in a row from the settle time after
        // that START for as long as a START may take to show.
        if (heldLong) {
            for (now = PageFate::Timing().SettleMs(); now <= PageFate::Timing().SettleMs() + PageFate::Timing().showMs;
                 now += PageFate::Timing().showMs / 2)
                fate.Observe(s_printer, idleReading(true, s_counter), true);
            QVERIFY(fate.OpenPages().value(s_printer).evidence.planesHeld);
        }
        fate.Block(s_printer, PageFate::Blocked{blockedAt, s_emptyBuffers});
        fate.BlockedFor(s_printer);
        if (planesAt >= 0) {
            fate.Observe(s_printer, idleReading(true, planesAt), true);
            fate.Observe(s_printer, idleReading(true, planesAt), true);
        }
        DurableFile::s_refuseSeam = nullptr;
        if (!listKept)
            QVERIFY(QFile::remove(blockedFile));
        PageFate start;
        if (found) {
            start.KeepBlockedIn(blockedFile);
            QVERIFY(start.Found(file));
        }
        PageFate &owner = found ? start : fate;
        PageFate::Snapshot printer = idleReading(false, counter);
        printer.freeBuffers = free;
        const auto next = [&] {
            PageFate::OpenPage page = owner.OpenPages().value(s_printer);
            page.blocked = free < s_emptyBuffers;
            page.evidence.count.emptyBuffers = s_emptyBuffers;
            page.sinceStartMs = 60000;
            page.openMs = 60000;
            page.planesForMs = 60000;
            return PageFate::NextStep(page, printer, PageFate::Timing());
        };
        QCOMPARE(owner.OpenPages().value(s_printer).prints.value(file), 1);
        QCOMPARE(int(owner.OpenPages().value(s_printer).phase), int(PageFate::BlockedForIt));
        // The first reading of a printer holding nothing decides nothing
        // alone, whatever its counter; the second in a row does.
        PageFate::Step step = next();
        if (free >= s_emptyBuffers) {
            QCOMPARE(int(step.action), int(PageFate::Wait));
            owner.Observe(s_printer, printer, true);
            step = next();
        }
        QCOMPARE(int(step.action), action);
        if (step.action == PageFate::Settle)
            QCOMPARE(int(step.verdict), verdict);
    }

    // Planes held after the page's last START stay in its mark when the
    // counter moves meanwhile (it went back, a print of its own), though the
    // mark then keeps no counter before the page: a start still leaves the
    // page to the printer, which decides "did not print" once it holds
    // nothing, rather than writing it off as a page that may have printed;
    // a START alone to those planes measures the page from the counter it
    // went at. Columns: START alone after the start, the counter then read
    // twice holding nothing, the verdict.
    void planesHeldOutliveAStopAfterTheCounterMoved_data()
    {
        QTest::addColumn<bool>("startAlone");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("verdict");
        QTest::newRow("switched off and on: did not print") << false << s_counter - 20 << int(PageFate::Still);
        QTest::newRow("START alone, counted: printed") << true << s_counter - 19 << int(PageFate::Grew);
    }
    void planesHeldOutliveAStopAfterTheCounterMoved()
    {
        QFETCH(bool, startAlone);
        QFETCH(int, counter);
        QFETCH(int, verdict);
        const QString file = fileOwingOnePrint(QStringLiteral("moved_4x6.jpg"));
        QVERIFY(!file.isEmpty());
        qint64 now = 0;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        QVERIFY(sendPage(fate, file));
        const PageFate::Timing timing;
        for (now = timing.SettleMs(); now <= timing.SettleMs() + timing.showMs; now += timing.showMs / 2)
            fate.Observe(s_printer, idleReading(true, s_counter), true);
        QVERIFY(fate.OpenPages().value(s_printer).evidence.planesHeld);
        // After a stop, its planes read at a counter gone back (a new main
        // board, or a misread).
        PageFate between;
        QVERIFY(between.Found(file));
        between.Observe(s_printer, idleReading(true, s_counter - 20), true);
        const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
        QCOMPARE(sending.counter, -1);
        QVERIFY(sending.planesHeld);
        QVERIFY(sending.PrinterDecides());

        PageFate start;
        QVERIFY(start.Found(file));
        QVERIFY(start.OpenPages().value(s_printer).evidence.planesHeld);
        if (startAlone) {
            QVERIFY(start.Restarting(s_printer));
            start.Restarted(s_printer, s_counter - 20);
        }
        const PageFate::Snapshot nothing = idleReading(false, counter);
        const auto next = [&] {
            PageFate::OpenPage page = start.OpenPages().value(s_printer);
            page.sinceStartMs = page.openMs = 60000;
            return PageFate::NextStep(page, nothing, timing);
        };
        QCOMPARE(int(next().action), int(PageFate::Wait));
        start.Observe(s_printer, nothing, true);
        const PageFate::Step step = next();
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), verdict);
    }

    // The list of blocked printers says that the page's planes were held
    // after its last START (for a start whose mark could not say so) until
    // a START alone goes: that START waits until the list no longer says
    // so, as a start would take what it printed for a page that did not.
    void aStartAloneTakesTheHeldPlanesOffTheBlockedListFirst()
    {
        const QString file = fileOwingOnePrint(QStringLiteral("held_4x6.jpg"));
        QVERIFY(!file.isEmpty());
        const QString blockedFile = QFileInfo(file).path() + QStringLiteral("/blockedPrinters.txt");
        qint64 now = 0;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        fate.KeepBlockedIn(blockedFile);
        QVERIFY(sendPage(fate, file));
        const PageFate::Timing timing;
        for (now = timing.SettleMs(); now <= timing.SettleMs() + timing.showMs; now += timing.showMs / 2)
            fate.Observe(s_printer, idleReading(true, s_counter), true);
        QVERIFY(fate.OpenPages().value(s_printer).evidence.planesHeld);
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
        const auto listSays = [&blockedFile] {
            PageFate start;
            start.KeepBlockedIn(blockedFile);
            return start.BlockedPrinters().value(s_printer).planesHeld;
        };
        QVERIFY(listSays());
        // The list cannot be written: the START alone does not go, and the
        // list still says so.
        const auto restore = qScopeGuard([] { DurableFile::s_refuseSeam = nullptr; });
        DurableFile::s_refuseSeam = [&blockedFile](const QString &path) { return path == blockedFile; };
        QVERIFY(!fate.Restarting(s_printer));
        QVERIFY(fate.BlockedPrinters().value(s_printer).planesHeld);
        DurableFile::s_refuseSeam = nullptr;
        QVERIFY(listSays());
        QVERIFY(fate.Restarting(s_printer));
        QVERIFY(!fate.BlockedPrinters().value(s_printer).planesHeld);
        QVERIFY(!listSays());
        QVERIFY(fate.IsBlocked(s_printer));
    }

    // A page a start found whose planes held after its last START only the
    // list of blocked printers knows (its mark could not be written since)
    // keeps its printer on the list, also once the printer holds nothing,
    // until its mark says so: a stop after a release would leave no record
    // that the page did not print.
    void aReleaseKeepsTheHeldPlanesOnTheListUntilTheMarkSaysSo()
    {
        const QString file = fileOwingOnePrint(QStringLiteral("held_4x6.jpg"));
        QVERIFY(!file.isEmpty());
        const QString blockedFile = QFileInfo(file).path() + QStringLiteral("/blockedPrinters.txt");
        qint64 now = 0;
        {
            PageFate fate;
            fate.SetClock([&now] { return now; });
            fate.KeepBlockedIn(blockedFile);
            QVERIFY(sendPage(fate, file));
            const auto restore = qScopeGuard([] { DurableFile::s_refuseSeam = nullptr; });
            DurableFile::s_refuseSeam = [&blockedFile](const QString &path) { return path != blockedFile; };
            const PageFate::Timing timing;
            for (now = timing.SettleMs(); now <= timing.SettleMs() + timing.showMs; now += timing.showMs / 2)
                fate.Observe(s_printer, idleReading(true, s_counter), true);
            QVERIFY(fate.OpenPages().value(s_printer).evidence.planesHeld);
            fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
        }
        const auto restore = qScopeGuard([] { DurableFile::s_refuseSeam = nullptr; });
        DurableFile::s_refuseSeam = [&blockedFile](const QString &path) { return path != blockedFile; };
        PageFate start;
        start.KeepBlockedIn(blockedFile);
        QVERIFY(start.Found(file));
        QVERIFY(start.OpenPages().value(s_printer).evidence.planesHeld);
        QVERIFY(start.OpenPages().value(s_printer).heldByList);
        // Its mark cannot be written: the printer stays on the list, and no
        // START alone goes (the list still says the planes were held).
        QVERIFY(!start.Unblock(s_printer));
        QVERIFY(start.IsBlocked(s_printer));
        QVERIFY(!start.Restarting(s_printer));
        {
            PageFate again;
            again.KeepBlockedIn(blockedFile);
            QVERIFY(again.BlockedPrinters().value(s_printer).planesHeld);
        }
        // Once it can, the mark says so and the printer is released.
        DurableFile::s_refuseSeam = nullptr;
        QVERIFY(start.Unblock(s_printer));
        QVERIFY(!start.IsBlocked(s_printer));
        PageFate later;
        later.KeepBlockedIn(blockedFile);
        QVERIFY(!later.IsBlocked(s_printer));
        QVERIFY(later.Found(file));
        QVERIFY(later.OpenPages().value(s_printer).evidence.planesHeld);
        QCOMPARE(int(later.OpenPages().value(s_printer).phase), int(PageFate::BlockedForIt));
    }

    // The planes seen while the counter moved (a print of the printer's
    // own, or a misread of the buffers after the page printed): START alone
    // only once a second reading in a row shows them, and then the page is
    // measured from the counter then; planes seen so and then gone with
    // the counter grown by the page's prints prove nothing.
    void planesSeenWhileTheCounterMovedAreReadTwice()
    {
        PageFate fate;
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("moved_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        PageFate::Snapshot printer;
        printer.connected = true;
        printer.idle = true;
        printer.counter = s_counter + 1;
        printer.freeBuffers = s_emptyBuffers - 1;
        PageFate::Timing timing;
        timing.showMs = 0;
        timing.spacingMs = 0;
        QCOMPARE(int(PageFate::NextStep(fate.OpenPages().value(s_printer), printer, timing).action), int(PageFate::Wait));
        fate.Observe(s_printer, idleReading(true, printer.counter), true);
        QCOMPARE(int(PageFate::NextStep(fate.OpenPages().value(s_printer), printer, timing).action),
                 int(PageFate::StartAgain));
        // Gone after that one reading, the counter one up (read so twice in
        // a row): may have printed.
        printer.freeBuffers = s_emptyBuffers;
        PageFate::OpenPage gone = fate.OpenPages().value(s_printer);
        gone.nothingAt = printer.counter;
        const PageFate::Step step = PageFate::NextStep(gone, printer, timing);
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), int(PageFate::Unknown));
        QCOMPARE(int(step.why), int(PageFate::MovedWhileBlocked));
        // A second reading in a row measures the page from there.
        fate.Observe(s_printer, idleReading(true, printer.counter), true);
        QCOMPARE(fate.OpenPages().value(s_printer).evidence.count.before, s_counter + 1);
    }

    // A page is decided not to have printed only from two readings in a
    // row of its printer holding nothing at the page's counter: two such
    // readings with one of the page's planes between them are two misreads
    // as well as they are the truth (the planes may still be there), in
    // the phase that measures the page and in that of its printer's block.
    // A reading away or at work ends the row too; one that could not be
    // read says nothing against it. Columns: the page's printer blocked for
    // it; the readings before the one decided on (n: nothing held, p: its
    // planes, u: its counter not read, x: a reply that cannot be read, a:
    // away, w: at work), each in a row
    // with the next, at the page's counter; the step then.
    void nothingHeldDecidesOnlyReadTwiceInARow_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("action");
        using F = PageFate;
        // clang-format off
        QTest::newRow("measured, nothing read once before: did not print") << false << "n" << int(F::Settle);
        QTest::newRow("measured, nothing, then planes once: read again") << false << "np" << int(F::Wait);
        QTest::newRow("measured, nothing, planes, nothing: did not print") << false << "npn" << int(F::Settle);
        QTest::newRow("blocked, nothing read once before: did not print") << true << "n" << int(F::Settle);
        QTest::newRow("blocked, nothing, then planes once: read again") << true << "np" << int(F::Wait);
        QTest::newRow("blocked, nothing, planes, nothing: did not print") << true << "npn" << int(F::Settle);
        QTest::newRow("measured, nothing, then a reading not read: did not print") << false << "nu" << int(F::Settle);
        QTest::newRow("measured, nothing, then a reply that cannot be read: did not print") << false << "nx" << int(F::Settle);
        QTest::newRow("measured, nothing, then away: read again") << false << "na" << int(F::Wait);
        QTest::newRow("measured, nothing, then at work: read again") << false << "nw" << int(F::Wait);
        QTest::newRow("blocked, nothing, then a reading not read: did not print") << true << "nu" << int(F::Settle);
        QTest::newRow("blocked, nothing, then away: read again") << true << "na" << int(F::Wait);
        // clang-format on
    }
    void nothingHeldDecidesOnlyReadTwiceInARow()
    {
        QFETCH(bool, blocked);
        QFETCH(QString, before);
        QFETCH(int, action);
        PageFate fate;
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("twice_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        if (blocked) {
            fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
            fate.BlockedFor(s_printer);
            QCOMPARE(int(fate.OpenPages().value(s_printer).phase), int(PageFate::BlockedForIt));
        }
        for (const QChar reading : before) {
            PageFate::Snapshot printer = idleReading(reading == QLatin1Char('p'), s_counter);
            if (reading == QLatin1Char('u') || reading == QLatin1Char('x'))
                printer.counter = -1;
            if (reading == QLatin1Char('x'))
                printer.freeBuffers = -1;
            printer.connected = reading != QLatin1Char('a');
            printer.idle = reading != QLatin1Char('w') && reading != QLatin1Char('x') && printer.connected;
            fate.Observe(s_printer, printer, true);
        }
        PageFate::OpenPage page = fate.OpenPages().value(s_printer);
        page.sinceStartMs = 60000;
        page.openMs = 60000;
        const PageFate::Step step = PageFate::NextStep(page, idleReading(false, s_counter), PageFate::Timing());
        QCOMPARE(int(step.action), action);
        if (step.action == PageFate::Settle)
            QCOMPARE(int(step.verdict), int(PageFate::Still));
    }

    // A reading of the printer holding nothing where the page is measured
    // from, then a stop: the mark keeps that the row of such readings is
    // open, so that the start's first reading that shows the same is the
    // second in a row, and the page did not print (a print of the
    // printer's own after that reading would otherwise make it one that
    // may have printed). A reading since that ends the row (the planes, the
    // printer at work or away) leaves the start one reading short. Columns:
    // the readings after the first (p planes, w at work, a away), whether
    // the page is decided at the start's first reading of nothing held.
    void aRowOfNothingHeldGoesOnAcrossAStop_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("decided");
        QTest::newRow("nothing held, then a stop") << QString() << true;
        QTest::newRow("nothing held twice, then a stop") << QStringLiteral("n") << true;
        QTest::newRow("then the planes once") << QStringLiteral("p") << false;
        QTest::newRow("then at work") << QStringLiteral("w") << false;
        QTest::newRow("then away") << QStringLiteral("a") << false;
        QTest::newRow("then away, then nothing held") << QStringLiteral("an") << true;
    }
    void aRowOfNothingHeldGoesOnAcrossAStop()
    {
        QFETCH(QString, between);
        QFETCH(bool, decided);
        const QString file = fileOwingOnePrint(QStringLiteral("row_4x6.jpg"));
        QVERIFY(!file.isEmpty());
        qint64 now = 100000;
        auto fate = std::make_unique<PageFate>();
        fate->SetClock([&now] { return now; });
        QVERIFY(sendPage(*fate, file));
        const PageFate::Timing timing;
        now += timing.SettleMs();
        fate->Observe(s_printer, idleReading(false, s_counter), true);
        for (const QChar reading : between) {
            now += 3000;
            PageFate::Snapshot printer = idleReading(reading == QLatin1Char('p'), s_counter);
            printer.connected = reading != QLatin1Char('a');
            printer.idle = reading != QLatin1Char('w') && printer.connected;
            fate->Observe(s_printer, printer, true);
        }
        fate = std::make_unique<PageFate>();
        fate->SetClock([&now] { return now; });
        QVERIFY(fate->Found(file));
        // Read once the start has waited as long as a START may take to show.
        now += timing.SettleMs();
        const PageFate::Step step =
            PageFate::NextStep(fate->OpenPages().value(s_printer), idleReading(false, s_counter), timing);
        QCOMPARE(step.action == PageFate::Settle, decided);
        if (decided)
            QCOMPARE(int(step.verdict), int(PageFate::Still));
    }

    // Planes read in a row after a page's last START prove that START did
    // not take: the page prints no more without another. The printer then
    // makes a print of its own and is switched off and on (it drops the
    // planes), with the station running or stopped: the counter one up and
    // nothing held prove that the page did not print, in the run and at
    // the next start from the mark alone; a START alone after the planes
    // were read may take, and then growth is the page's. Columns: a START
    // alone after the planes were read, a stop before the printer is read
    // again, the counter then, the verdict and why.
    void planesHeldAfterItsStartMakeLaterGrowthNoProof_data()
    {
        QTest::addColumn<bool>("startAlone");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("why");
        using F = PageFate;
        QTest::newRow("grew by the page, in the run") << false << false << s_counter + 1 << int(F::Still) << int(F::MovedWhileBlocked);
        QTest::newRow("grew by the page, after a stop") << false << true << s_counter + 1 << int(F::Still) << int(F::MovedWhileBlocked);
        QTest::newRow("went back, after a stop") << false << true << s_counter - 10 << int(F::Still) << int(F::MovedWhileBlocked);
        QTest::newRow("still, after a stop: did not print") << false << true << s_counter << int(F::Still) << int(F::ByCounter);
        QTest::newRow("a START alone, then grew by the page") << true << false << s_counter + 1 << int(F::Grew) << int(F::ByCounter);
        QTest::newRow("a START alone, then grew by the page, after a stop") << true << true << s_counter + 1 << int(F::Grew) << int(F::ByCounter);
    }
    void planesHeldAfterItsStartMakeLaterGrowthNoProof()
    {
        QFETCH(bool, startAlone);
        QFETCH(bool, stop);
        QFETCH(int, counter);
        QFETCH(int, verdict);
        QFETCH(int, why);
        const QString file = fileOwingOnePrint(QStringLiteral("held_4x6.jpg"));
        QVERIFY(!file.isEmpty());
        qint64 now = 100000;
        auto fate = std::make_unique<PageFate>();
        fate->SetClock([&now] { return now; });
        QVERIFY(sendPage(*fate, file));
        const PageFate::Timing timing;
        now += timing.SettleMs();
        fate->Observe(s_printer, idleReading(true, s_counter), true);
        // Read again before a START that shows late would have shown: no
        // proof yet.
        now += timing.showMs - 1;
        fate->Observe(s_printer, idleReading(true, s_counter), true);
        QVERIFY(!fate->OpenPages().value(s_printer).evidence.planesHeld);
        now += 1;
        fate->Observe(s_printer, idleReading(true, s_counter), true);
        QVERIFY(fate->OpenPages().value(s_printer).evidence.planesHeld);
        if (startAlone)
            fate->Restarted(s_printer, s_counter);
        if (stop) {
            fate = std::make_unique<PageFate>();
            fate->SetClock([&now] { return now; });
            QVERIFY(fate->Found(file));
        }
        now += timing.SettleMs();
        // Read holding nothing twice: the first reading may be a misread.
        const PageFate::Snapshot nothing = idleReading(false, counter);
        QCOMPARE(int(PageFate::NextStep(fate->OpenPages().value(s_printer), nothing, timing).action),
                 int(PageFate::Wait));
        fate->Observe(s_printer, nothing, true);
        const PageFate::Step step = PageFate::NextStep(fate->OpenPages().value(s_printer), nothing, timing);
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), verdict);
        QCOMPARE(int(step.why), why);
    }

    // Planes read twice in a row, the first of them when the page's last
    // START had had as long to show as START alone waits for (settled,
    // then Timing::showMs): that START did not take, however close together
    // the two readings were. Read so sooner, they prove nothing yet.
    void planesReadLongAfterItsStartProveItDidNotTake()
    {
        for (const bool late : {false, true}) {
            qint64 now = 100000;
            PageFate fate;
            fate.SetClock([&now] { return now; });
            const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("late_4x6.jpg")), 1}};
            fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
            const PageFate::Timing timing;
            now += timing.SettleMs() + (late ? timing.showMs : 0);
            fate.Observe(s_printer, idleReading(true, s_counter), true);
            now += 1000;
            fate.Observe(s_printer, idleReading(true, s_counter), true);
            QCOMPARE(fate.OpenPages().value(s_printer).evidence.planesHeld, late);
        }
    }

    // The page's planes read at one counter in a row at two moments, before
    // its START had time to show or after: the page had not printed while
    // the counter stood there, whatever it did before (a new main board, a
    // print of the printer's own). A printer that then holds nothing at
    // that counter (read so twice) dropped the planes: the page did not
    // print. Growth from there still proves nothing (the counter moved
    // since the page's "before"). Two readings of one moment may be one
    // misread, and prove nothing; so do two with a reading between runs
    // (a printer query) between that showed nothing held: one of them is
    // wrong. Columns: the counter the planes are read at, whether the two
    // readings are at two moments, whether a reading between runs between
    // them showed nothing held, the counter read holding nothing after,
    // the verdict and why.
    void planesReadAtOneCounterMeasureThePageFromThere_data()
    {
        QTest::addColumn<int>("planesAt");
        QTest::addColumn<bool>("twoMoments");
        QTest::addColumn<bool>("nothingBetween");
        QTest::addColumn<int>("nothingAt");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("why");
        using F = PageFate;
        // clang-format off
        QTest::newRow("went back, planes there, then nothing there") << s_counter - 10 << true << false << s_counter - 10 << int(F::Still) << int(F::ByCounter);
        QTest::newRow("went back, planes of one moment") << s_counter - 10 << false << false << s_counter - 10 << int(F::Unknown) << int(F::WentBack);
        QTest::newRow("own print, planes there, then nothing there") << s_counter + 1 << true << false << s_counter + 1 << int(F::Still) << int(F::ByCounter);
        QTest::newRow("own print, planes there, then one up") << s_counter + 1 << true << false << s_counter + 2 << int(F::Unknown) << int(F::MovedWhileBlocked);
        QTest::newRow("went back, planes there, then one up") << s_counter - 10 << true << false << s_counter - 9 << int(F::Unknown) << int(F::MovedWhileBlocked);
        QTest::newRow("one up, nothing held read between runs between the planes") << s_counter + 1 << true << true << s_counter + 1 << int(F::Unknown) << int(F::MovedWhileBlocked);
        QTest::newRow("went back, nothing held read between runs between the planes") << s_counter - 10 << true << true << s_counter - 10 << int(F::Unknown) << int(F::WentBack);
        // clang-format on
    }
    void planesReadAtOneCounterMeasureThePageFromThere()
    {
        QFETCH(int, planesAt);
        QFETCH(bool, twoMoments);
        QFETCH(bool, nothingBetween);
        QFETCH(int, nothingAt);
        QFETCH(int, verdict);
        QFETCH(int, why);
        qint64 now = 100000;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("anchor_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        const PageFate::Timing timing;
        // Read while its START may still show (not settled).
        now += 1000;
        fate.Observe(s_printer, idleReading(true, planesAt), false);
        now += twoMoments ? 2000 : 0;
        if (nothingBetween)
            fate.NoteReading(s_printer, idleReading(false, planesAt));
        fate.Observe(s_printer, idleReading(true, planesAt), false);
        // Switched off and on: nothing held, read twice in a row.
        now += timing.SettleMs();
        const PageFate::Snapshot nothing = idleReading(false, nothingAt);
        fate.Observe(s_printer, nothing, true);
        now += 3000;
        fate.Observe(s_printer, nothing, true);
        const PageFate::Step step = PageFate::NextStep(fate.OpenPages().value(s_printer), nothing, timing);
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), verdict);
        QCOMPARE(int(step.why), why);
    }

    // A mark whose update the disk refused is written again by the next
    // reading once the disk takes it: the planes read at a counter gone
    // back while the disk was full are what a start after a stop measures
    // the page from, and a printer back holding nothing there proves that
    // it did not print.
    void aMarkTheDiskRefusedIsWrittenAgain()
    {
        const QString file = fileOwingOnePrint(QStringLiteral("owed_4x6.jpg"));
        QVERIFY(!file.isEmpty());
        qint64 now = 100000;
        auto fate = std::make_unique<PageFate>();
        fate->SetClock([&now] { return now; });
        QVERIFY(sendPage(*fate, file));
        const PageFate::Timing timing;
        now += timing.SettleMs();
        bool refuse = true;
        DurableFile::s_refuseSeam = [&refuse](const QString &) { return refuse; };
        const auto restore = qScopeGuard([] { DurableFile::s_refuseSeam = nullptr; });
        // A new main board: its planes read twice at the counter gone back.
        fate->Observe(s_printer, idleReading(true, s_counter - 10), true);
        now += 3000;
        fate->Observe(s_printer, idleReading(true, s_counter - 10), true);
        QCOMPARE(fate->OpenPages().value(s_printer).evidence.count.before, s_counter - 10);
        QCOMPARE(PreparedFileRecord::SendingOf(file).counter, s_counter);
        // The disk takes writes again; the printer is away.
        refuse = false;
        now += 3000;
        fate->Observe(s_printer, PageFate::Snapshot(), true);
        QCOMPARE(PreparedFileRecord::SendingOf(file).counter, s_counter - 10);
        // A stop; back, switched off and on, holding nothing there.
        fate = std::make_unique<PageFate>();
        fate->SetClock([&now] { return now; });
        QVERIFY(fate->Found(file));
        now += timing.SettleMs();
        const PageFate::Snapshot nothing = idleReading(false, s_counter - 10);
        fate->Observe(s_printer, nothing, true);
        now += 3000;
        fate->Observe(s_printer, nothing, true);
        const PageFate::Step step = PageFate::NextStep(fate->OpenPages().value(s_printer), nothing, timing);
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), int(PageFate::Still));
    }

    // The mark keeps when the page's last START went: a start that finds
    // it knows how long that START has had to show, and planes read twice
    // in a row right after the start prove that it did not take once it
    // has had long enough; a START that went a moment before the stop, or
    // a time to come (a mark of an earlier boot), proves nothing yet.
    void aStartKnowsFromTheMarkHowLongItsStartHadToShow()
    {
        const PageFate::Timing timing;
        const qint64 showSeconds = (timing.SettleMs() + timing.showMs) / 1000;
        for (const qint64 ago : {showSeconds + 2, qint64(1), -60LL}) {
            const QString folder = m_dir.filePath(QString::number(++m_file));
            QVERIFY(QDir().mkpath(folder));
            const QString file = folder + QStringLiteral("/stopped_4x6.jpg");
            QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
            qint64 now = 100000;
            qint64 boot = 5000;
            PageFate fate;
            fate.SetClock([&now] { return now; });
            fate.SetBootClock([&boot] { return boot; });
            const QHash<QString, int> prints{{file, 1}};
            const PageFate::Count count{s_counter, 1, s_emptyBuffers};
            QVERIFY(fate.Prove(file));
            QVERIFY(fate.Mark(prints, s_printer, count));
            QCOMPARE(PreparedFileRecord::SendingOf(file).startedAt, boot);
            // The stop, and the start `ago` seconds after the START.
            boot += ago;
            PageFate start;
            start.SetClock([&now] { return now; });
            start.SetBootClock([&boot] { return boot; });
            QVERIFY(start.Found(file));
            now += 1000;
            start.Observe(s_printer, idleReading(true, s_counter), true);
            now += 1000;
            start.Observe(s_printer, idleReading(true, s_counter), true);
            QCOMPARE(start.OpenPages().value(s_printer).evidence.planesHeld, ago > showSeconds);
        }
        // By default the mark takes the system's time since boot.
        const QString folder = m_dir.filePath(QString::number(++m_file));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/booted_4x6.jpg");
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        PageFate fate;
        QVERIFY(fate.Prove(file));
        QVERIFY(fate.Mark({{file, 1}}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers}));
        timespec since{};
        QCOMPARE(clock_gettime(CLOCK_BOOTTIME, &since), 0);
        QVERIFY(PreparedFileRecord::SendingOf(file).startedAt > 0);
        QVERIFY(PreparedFileRecord::SendingOf(file).startedAt <= since.tv_sec);
    }

    // A START alone may take: before it goes, its mark no longer says that
    // the planes were held after the last START. A mark that cannot be
    // written may still say so, and then the START alone does not go (a
    // start would take what it printed for a page that did not print); a
    // page whose mark says no such thing lets it go all the same.
    void aStartAloneGoesOnlyOnceItsMarkNoLongerSaysThePlanesWereHeld()
    {
        for (const bool held : {true, false}) {
            const QString file = fileOwingOnePrint(QStringLiteral("again_4x6.jpg"));
            QVERIFY(!file.isEmpty());
            qint64 now = 100000;
            PageFate fate;
            fate.SetClock([&now] { return now; });
            QVERIFY(sendPage(fate, file));
            const PageFate::Timing timing;
            now += timing.SettleMs() + timing.showMs;
            if (held) {
                fate.Observe(s_printer, idleReading(true, s_counter), true);
                now += 1000;
                fate.Observe(s_printer, idleReading(true, s_counter), true);
            }
            QCOMPARE(PreparedFileRecord::SendingOf(file).planesHeld, held);
            // Written, it goes.
            QVERIFY(fate.Restarting(s_printer));
            QVERIFY(!PreparedFileRecord::SendingOf(file).planesHeld);
            const QString folder = QFileInfo(file).path();
            if (!setReadOnly(folder, true))
                QSKIP("needs a folder that refuses writes (not as root)");
            const bool goes = fate.Restarting(s_printer);
            QVERIFY(setReadOnly(folder, false));
            QCOMPARE(goes, !held);
        }
    }

    // A page open longer than a page waits for a reading (a long night, a
    // printer blocked for it) whose printer gives one reading it cannot
    // read (a reply with more free buffers than it has, the counter
    // unread) waits for the next one: only readings in a row that long
    // give it up.
    void onlyReadingsInARowThatCannotBeReadGiveAPageUp()
    {
        qint64 now = 100000;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("night_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        const PageFate::Timing timing;
        fate.Observe(s_printer, idleReading(true, s_counter), true);
        now += timing.giveUpMs;
        PageFate::Snapshot misread = idleReading(true, s_counter);
        misread.freeBuffers = -1;
        const auto next = [&] { return PageFate::NextStep(fate.OpenPages().value(s_printer), misread, timing); };
        QCOMPARE(int(next().action), int(PageFate::Wait));
        fate.Observe(s_printer, misread, true);
        now += timing.giveUpMs - 1;
        QCOMPARE(int(next().action), int(PageFate::Wait));
        // A reading that can be read in between starts over.
        fate.Observe(s_printer, idleReading(true, s_counter), true);
        fate.Observe(s_printer, misread, true);
        now += timing.giveUpMs - 1;
        QCOMPARE(int(next().action), int(PageFate::Wait));
        now += 1;
        const PageFate::Step step = next();
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.why), int(PageFate::Unreadable));
    }

    // The counter read moved (the printer at work on a print of its own),
    // then the page's planes read idle, settled, its counter unread: that
    // growth was not the page, which still waits in the printer. Gone later
    // with the counter there, it may have printed; it is not said printed.
    void planesSeenAfterTheCounterMovedWithTheCounterUnread()
    {
        PageFate fate;
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("unreadmoved_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        PageFate::Snapshot atWork = idleReading(true, s_counter + 1);
        atWork.idle = false;
        fate.Observe(s_printer, atWork, true);
        fate.Observe(s_printer, idleReading(true, -1), true);
        QVERIFY(fate.OpenPages().value(s_printer).evidence.moved);
        PageFate::Timing timing;
        timing.showMs = 0;
        timing.spacingMs = 0;
        fate.Observe(s_printer, idleReading(false, s_counter + 1), true);
        const PageFate::Step step =
            PageFate::NextStep(fate.OpenPages().value(s_printer), idleReading(false, s_counter + 1), timing);
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), int(PageFate::Unknown));
        // Unsettled (a START may still show), such a reading proves nothing.
        PageFate other;
        other.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        other.Observe(s_printer, atWork, false);
        other.Observe(s_printer, idleReading(true, -1), false);
        QVERIFY(!other.OpenPages().value(s_printer).evidence.moved);
    }

    // A START that shows later than it should (6 s where 5 s are allowed)
    // looks like planes without START for a while: START alone goes only
    // once settled readings in a row have shown the planes for as long as
    // a START may take to show, and a reading without them starts over.
    void planesAreReadLongEnoughBeforeStartAlone()
    {
        qint64 now = 100000;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("late_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        PageFate::Snapshot printer;
        printer.connected = true;
        printer.idle = true;
        printer.counter = s_counter;
        printer.freeBuffers = s_emptyBuffers - 1;
        const PageFate::Timing timing;
        const auto next = [&] { return int(PageFate::NextStep(fate.OpenPages().value(s_printer), printer, timing).action); };
        now += timing.SettleMs();
        QCOMPARE(next(), int(PageFate::Wait));
        fate.Observe(s_printer, idleReading(true, s_counter), true);
        now += timing.showMs - 1;
        QCOMPARE(next(), int(PageFate::Wait));
        // The planes went for a moment (a misread): it starts over.
        fate.Observe(s_printer, idleReading(false, s_counter), true);
        fate.Observe(s_printer, idleReading(true, s_counter), true);
        now += timing.showMs - 1;
        QCOMPARE(next(), int(PageFate::Wait));
        now += 1;
        QCOMPARE(next(), int(PageFate::StartAgain));
        // After the START alone, the readings before it say nothing.
        fate.Restarted(s_printer, s_counter);
        now += timing.SettleMs();
        QCOMPARE(next(), int(PageFate::Wait));
    }

    // Readings in a row never span an absence: planes read once before
    // the printer went away and once after it came back (switched off and
    // on, a misread) are one reading, and get no START alone.
    void readingsInARowNeverSpanAnAbsence()
    {
        qint64 now = 100000;
        PageFate fate;
        fate.SetClock([&now] { return now; });
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("away_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
        const PageFate::Timing timing;
        now += timing.SettleMs();
        fate.Observe(s_printer, idleReading(true, s_counter + 1), true);
        now += timing.showMs;
        fate.Observe(s_printer, PageFate::Snapshot(), true);
        fate.Observe(s_printer, idleReading(true, s_counter + 1), true);
        const PageFate::OpenPage page = fate.OpenPages().value(s_printer);
        QCOMPARE(page.planesReadings, 1);
        QCOMPARE(int(PageFate::NextStep(page, idleReading(true, s_counter + 1), timing).action), int(PageFate::Wait));
        // Its counter before stands: those readings proved nothing.
        QCOMPARE(page.evidence.count.before, s_counter);
    }

    // A page sent before any reading of its printer holding nothing (the
    // station started while the printer printed) is measured from the
    // counter at its START alone, not written off as unreadable.
    void aPageWithoutACountBeforeIsMeasuredFromItsStartAlone()
    {
        PageFate fate;
        const QHash<QString, int> prints{{m_dir.filePath(QStringLiteral("nobefore_4x6.jpg")), 1}};
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, PageFate::Count{-1, 1, s_emptyBuffers});
        fate.Restarted(s_printer, s_counter);
        QCOMPARE(fate.OpenPages().value(s_printer).evidence.count.before, s_counter);
    }

    // The tries a page's mark counts are never fewer than the STARTs that
    // went: each START is counted in the mark before it goes (every write
    // of the mark counts the next two STARTs alone ahead, so that one whose
    // own count cannot be written goes all the same). The run that
    // sent every START knows their number; a start that finds the mark
    // knows only the most that went, and says so. Columns: the steps
    // ("stop": a stop, then a start finds the page), the tries in the mark,
    // the tries the owner counts, and whether that count is exact.
    void theTriesOfAPageAreNeverUndercounted_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("counted");
        QTest::addColumn<bool>("exact");
        QTest::newRow("first START went") << QStringList{"mark", "doubt"} << 3 << 1 << true;
        QTest::newRow("START alone about to go") << QStringList{"mark", "doubt", "restarting"} << 4 << 1 << true;
        QTest::newRow("START alone went") << QStringList{"mark", "doubt", "restarting", "restarted"} << 4 << 2 << true;
        QTest::newRow("two STARTs alone went")
            << QStringList{"mark", "doubt", "restarting", "restarted", "restarting", "restarted"} << 5 << 3 << true;
        // The mark could not be written for them: counted ahead by the
        // last write that held, they go; one not so counted does not.
        QTest::newRow("STARTs alone whose counts cannot be written, counted ahead")
            << QStringList{"mark", "doubt", "refuse", "restarting", "restarted", "restarting", "restarted"} << 3 << 3
            << true;
        QTest::newRow("a START alone whose count cannot be written, not counted ahead: waits")
            << QStringList{"mark", "doubt", "refuse", "restarting", "restarted", "restarting", "restarted", "restarting",
                           "restarted"}
            << 3 << 3 << true;
        QTest::newRow("stopped before the first START") << QStringList{"mark", "stop"} << 3 << 3 << false;
        // A page a start found: its mark counted nothing ahead for this
        // process, and its START alone goes all the same (the mark is one
        // short of it until a write holds).
        QTest::newRow("found, a START alone whose count cannot be written")
            << QStringList{"mark", "stop", "refuse", "restarting", "restarted"} << 3 << 4 << false;
        QTest::newRow("stopped before a START alone went")
            << QStringList{"mark", "doubt", "restarting", "stop"} << 4 << 4 << false;
        QTest::newRow("stopped after a START alone went")
            << QStringList{"mark", "doubt", "restarting", "restarted", "stop"} << 4 << 4 << false;
        QTest::newRow("stopped after STARTs alone whose counts could not be written")
            << QStringList{"mark", "doubt", "refuse", "restarting", "restarted", "restarting", "restarted", "allow", "stop"}
            << 3 << 3 << false;
    }

    void theTriesOfAPageAreNeverUndercounted()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, marked);
        QFETCH(int, counted);
        QFETCH(bool, exact);

        const QString folder = m_dir.filePath(QString::number(++m_file));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/tries_4x6.jpg");
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        const QHash<QString, int> page{{file, 1}};
        auto fate = std::make_unique<PageFate>();
        int starts = 0;
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("mark"))
                QVERIFY(fate->Mark(page, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers}));
            else if (step == QLatin1String("doubt"))
                fate->Doubt(page, {QStringLiteral("job")}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers});
            else if (step == QLatin1String("restarting")) {
                // What goes is what the mark counts (Restarting true).
                if (fate->Restarting(s_printer))
                    ++starts;
            } else if (step == QLatin1String("restarted")) {
                if (starts > 0)
                    fate->Restarted(s_printer, s_counter);
                starts = 0;
            } else if (step == QLatin1String("refuse"))
                DurableFile::s_refuseSeam = [](const QString &) { return true; };
            else if (step == QLatin1String("allow"))
                DurableFile::s_refuseSeam = nullptr;
            else if (step == QLatin1String("stop")) {
                fate = std::make_unique<PageFate>();
                QVERIFY(fate->Found(file));
            } else
                QFAIL(qPrintable(step));
        }
        DurableFile::s_refuseSeam = nullptr;
        QCOMPARE(PreparedFileRecord::SendingOf(file).tries, marked);
        const PageFate::Evidence evidence = fate->OpenPages().value(s_printer).evidence;
        QCOMPARE(evidence.tries, counted);
        QCOMPARE(evidence.triesExact, exact);
        // What the write-off says of them.
        const QString why = ZovPrintQueue::whyMayHavePrinted(PageFate::StartsSpent, 0, evidence.tries,
                                                             evidence.triesExact);
        QVERIFY2(why.contains(QStringLiteral(" after %1%2 tries").arg(exact ? "" : "at most ").arg(counted)),
                 qPrintable(why));
    }

    // The free buffers of an empty printer are its model's: a reading above
    // them is not taken, and a block kept with a higher figure (an older
    // file, a misread) ends once the printer shows what its model has.
    void aReadingAboveWhatTheModelHasKeepsNoPrinterBlocked()
    {
        const int empty = PageFate::EmptyBuffersOf(QStringLiteral("VT15"));
        QCOMPARE(empty, s_emptyBuffers);
        QCOMPARE(PageFate::EmptyBuffersOf(QStringLiteral("no such model")), 0);
        QCOMPARE(PageFate::FreeBuffersRead(empty + 1, empty), -1);
        QCOMPARE(PageFate::FreeBuffersRead(empty, empty), empty);
        QCOMPARE(PageFate::FreeBuffersRead(empty + 1, 0), empty + 1);
        PageFate::Snapshot printer;
        printer.connected = true;
        printer.idle = true;
        printer.counter = s_counter;
        printer.freeBuffers = empty;
        printer.emptyBuffers = empty;
        QCOMPARE(int(PageFate::Review(PageFate::Blocked{s_counter, empty + 1}, printer)), int(PageFate::Released));
        printer.freeBuffers = empty - 1;
        QCOMPARE(int(PageFate::Review(PageFate::Blocked{s_counter, empty + 1}, printer)), int(PageFate::StaysBlocked));
    }

    // A mark of no file is no mark: the START that would follow it waits.
    void aMarkOfNothingIsNoMark()
    {
        PageFate fate;
        QVERIFY(!fate.Mark({}, s_printer, PageFate::Count{s_counter, 1, s_emptyBuffers}));
    }

    // Two marks on one printer found at a start: one of a page that printed
    // while its count could not be written, one of a page stopped before
    // its START, each with the counter read before it. One reading of the
    // printer cannot tell which printed, so the counter decides neither
    // (each then counts as a page that may have printed, with its event);
    // one page's counter judging both would print the first again or lose
    // the second. Marks with one counter are one page, judged by it.
    void marksOfTwoPagesOnOnePrinterAreNotJudgedByOneCounter_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("counter");
        QTest::newRow("two pages") << s_counter + 1 << -1;
        QTest::newRow("one page of two files") << s_counter << s_counter;
    }
    void marksOfTwoPagesOnOnePrinterAreNotJudgedByOneCounter()
    {
        QFETCH(int, second);
        QFETCH(int, counter);
        const QString printed = m_dir.filePath(QStringLiteral("printed_%1_4x6.jpg").arg(second));
        const QString stopped = m_dir.filePath(QStringLiteral("stopped_%1_4x6.jpg").arg(second));
        for (const QString &file : {printed, stopped}) {
            QFile image(file);
            QVERIFY(image.open(QIODevice::WriteOnly));
            image.close();
            QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        }
        QVERIFY(PreparedFileRecord::MarkSending(printed, 1, s_printer, s_counter, 1));
        QVERIFY(PreparedFileRecord::MarkSending(stopped, 1, s_printer, second, 1));
        for (const bool stoppedFirst : {false, true}) {
            PageFate start;
            QVERIFY(start.Found(stoppedFirst ? stopped : printed));
            QVERIFY(start.Found(stoppedFirst ? printed : stopped));
            const PageFate::OpenPage page = start.OpenPages().value(s_printer);
            QCOMPARE(page.prints.size(), 2);
            QCOMPARE(page.evidence.count.before, counter);
        }
    }

    // A record of an older version has no counter: a start keeps the rule
    // of a page that may have printed for it, and the new key does not
    // disturb a reader that does not know it.
    void aRecordWithoutCounterIsUnderstood()
    {
        const QString file = m_dir.filePath(QStringLiteral("old_4x6.jpg"));
        QFile image(file);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.close();
        QFile record(PreparedFileRecord::RecordPath(file));
        QVERIFY(record.open(QIODevice::WriteOnly));
        record.write("3\nsending 2 15%20001\n");
        record.close();
        const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
        QVERIFY(sending.IsSet());
        QVERIFY(!sending.PrinterDecides());
        QCOMPARE(sending.printerSerial, QStringLiteral("15 001"));
        PageFate fate;
        QVERIFY(!fate.Found(file));
        // With the counter, the line of the mark itself is as before.
        QVERIFY(PreparedFileRecord::MarkSending(file, 2, QStringLiteral("15 001"), 77));
        QVERIFY(record.open(QIODevice::ReadOnly));
        const QByteArray bytes = record.readAll();
        record.close();
        QVERIFY2(bytes.contains("\nsending 2 15%20001\n"), bytes.constData());
        QCOMPARE(PreparedFileRecord::SendingOf(file).counter, 77);
        QCOMPARE(PreparedFileRecord::SendingOf(file).adds, 0);
        // What the page adds goes on the same line.
        QVERIFY(PreparedFileRecord::MarkSending(file, 2, QStringLiteral("15 001"), 77, 3));
        QCOMPARE(PreparedFileRecord::SendingOf(file).counter, 77);
        QCOMPARE(PreparedFileRecord::SendingOf(file).adds, 3);
        QCOMPARE(PreparedFileRecord::SendingOf(file).emptyBuffers, -1);
        // Then the printer's free buffers when it holds nothing, after what
        // the page adds (0 when that is not known), where an older version
        // reads the first two numbers as before.
        for (const int adds : {3, 0}) {
            QVERIFY(PreparedFileRecord::MarkSending(file, 2, QStringLiteral("15 001"), 77, adds, 2));
            QVERIFY(record.open(QIODevice::ReadOnly));
            const QByteArray marked = record.readAll();
            record.close();
            QVERIFY2(marked.contains(QByteArray("\nlife 77 ") + QByteArray::number(adds) + " 2\n"), marked.constData());
            const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
            QCOMPARE(sending.counter, 77);
            QCOMPARE(sending.adds, adds);
            QCOMPARE(sending.emptyBuffers, 2);
        }
        QVERIFY(PreparedFileRecord::ClearSending(file));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll(), QByteArray("3\n"));
    }

    // The printers blocked while they may hold a page written off are kept
    // in their file across a stop: a new owner reads them back, skips a
    // line it cannot read, and a write that fails leaves the printer
    // blocked in memory.
    void blockedPrintersOutliveAStop()
    {
        // In a folder that does not exist yet.
        const QString folder = m_dir.filePath(QStringLiteral("blocked"));
        const QString path = folder + QStringLiteral("/blockedPrinters.txt");
        const QString odd = QStringLiteral("15 001\tb\n");
        const auto blockedIn = [&path]() {
            PageFate fate;
            fate.KeepBlockedIn(path);
            return fate.BlockedPrinters();
        };
        PageFate fate;
        fate.KeepBlockedIn(path);
        QVERIFY(fate.BlockedPrinters().isEmpty());
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
        fate.Block(odd, PageFate::Blocked{-1, 3});
        QHash<QString, PageFate::Blocked> read = blockedIn();
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.value(s_printer).counter, s_counter);
        QCOMPARE(read.value(s_printer).freeBuffers, s_emptyBuffers);
        QCOMPARE(read.value(odd).counter, -1);
        QCOMPARE(read.value(odd).freeBuffers, 3);

        // Lines of no blocked printer are skipped, the others stand.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("no printer\nX\tmany\t2\nY\t5\t0\n\t5\t2\nZ\t5\t2\textra\n");
        file.close();
        read = blockedIn();
        QCOMPARE(read.size(), 2);
        QVERIFY(read.contains(s_printer) && read.contains(odd));

        fate.Unblock(s_printer);
        read = blockedIn();
        QCOMPARE(read.size(), 1);
        QVERIFY(read.contains(odd));

        // A write that fails: blocked all the same, in this run.
        if (!setReadOnly(folder, true))
            QSKIP("the folder cannot be made read-only here");
        {
            const auto writable = qScopeGuard([&folder] { setReadOnly(folder, false); });
            fate.Block(s_printer, PageFate::Blocked{s_counter + 1, s_emptyBuffers});
        }
        QVERIFY(fate.BlockedPrinters().contains(s_printer));
        QVERIFY(!blockedIn().contains(s_printer));
        // ... and written again, once it can be, by the next try.
        fate.WriteBlockedAgain();
        QCOMPARE(blockedIn().value(s_printer).counter, s_counter + 1);

        // A FIFO in its place is not waited on: nothing is read from it.
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QVERIFY(blockedIn().isEmpty());
    }

    // The blocked printers' file: every list the station writes is read
    // back whole (700 printers with serial numbers of 100 characters); a
    // file a start does not read (another user's, or larger than any list
    // the station writes) is put aside whole with one event, never written
    // over by the next block; a write that fails is said once.
    void theBlockedPrintersFileIsNeverLost()
    {
        const QString folder = m_dir.filePath(QStringLiteral("blockedlist"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/blockedPrinters.txt");
        QStringList events;
        PageFate fate;
        fate.report = [&events](const QString &text) { events << text; };
        // The 700 are blocked before the file is given, so that the whole
        // list is written once, by the next block (700 writes, each flushed
        // to the disk, took half a minute on a busy disk).
        for (int i = 0; i < 700; ++i)
            fate.Block(QStringLiteral("%1").arg(i, 100, 10, QLatin1Char('S')), PageFate::Blocked{i, s_emptyBuffers, {}});
        fate.KeepBlockedIn(path);
        QVERIFY(!QFileInfo::exists(path));
        // A page written off while its printer was away is kept with it,
        // its files' names as they are (a tab or a line break in one too).
        const QStringList writtenOff{QStringLiteral("a\tb_4x6.jpg"), QStringLiteral("c\n%_4x6.jpg")};
        fate.Block(QStringLiteral("away"), PageFate::Blocked{42, s_emptyBuffers, writtenOff});
        QVERIFY(QFileInfo(path).size() > 64 * 1024);
        {
            PageFate start;
            start.KeepBlockedIn(path);
            QCOMPARE(start.BlockedPrinters().size(), 701);
            QCOMPARE(start.BlockedPrinters().value(QStringLiteral("%1").arg(699, 100, 10, QLatin1Char('S'))).counter,
                     699);
            QCOMPARE(start.BlockedPrinters().value(QStringLiteral("away")).writtenOff, writtenOff);
            QVERIFY(start.BlockedPrinters().value(QStringLiteral("0")).writtenOff.isEmpty());
            // Back, holding nothing, its counter where it was: that page
            // did not print; moved, or still holding planes, nothing says so.
            const PageFate::Blocked away = start.BlockedPrinters().value(QStringLiteral("away"));
            QVERIFY(PageFate::WrittenOffDidNotPrint(away, PageFate::Reading(QStringLiteral("VT15"), true, true, 42, 2)));
            QVERIFY(!PageFate::WrittenOffDidNotPrint(away, PageFate::Reading(QStringLiteral("VT15"), true, true, 43, 2)));
            QVERIFY(!PageFate::WrittenOffDidNotPrint(away, PageFate::Reading(QStringLiteral("VT15"), true, true, 42, 1)));
        }
        QVERIFY(events.isEmpty());

        // Another user's file is not read: put aside, said, not written over.
        if (::geteuid() != 0)
            QSKIP("only root can give the file to another user here");
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
        other.write(QByteArray("15%20001\t1200\t2\n"));
        other.close();
        QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        PageFate start;
        start.report = [&events](const QString &text) { events << text; };
        start.KeepBlockedIn(path);
        QVERIFY(start.BlockedPrinters().isEmpty());
        QCOMPARE(events.size(), 1);
        const QString aside = folder + QStringLiteral("/blockedPrinters-unread.txt");
        QVERIFY2(events.first().contains(aside), qPrintable(events.first()));
        start.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("15%20001\t1200\t2\n"));
        QCOMPARE(QFileInfo(path).ownerId(), ::geteuid());
        PageFate again;
        again.KeepBlockedIn(path);
        QVERIFY(again.BlockedPrinters().contains(s_printer));

        // A write that fails is said once, until one holds.
        events.clear();
        DurableFile::s_refuseSeam = [](const QString &file) { return file.endsWith(QLatin1String("blockedPrinters.txt")); };
        start.Block(QStringLiteral("151002"), PageFate::Blocked{s_counter, s_emptyBuffers});
        start.Block(QStringLiteral("151003"), PageFate::Blocked{s_counter, s_emptyBuffers});
        DurableFile::s_refuseSeam = nullptr;
        QCOMPARE(events.size(), 1);
        start.WriteBlockedAgain();
        QCOMPARE(events.size(), 1);
        PageFate last;
        last.KeepBlockedIn(path);
        QCOMPARE(last.BlockedPrinters().size(), 3);
    }

    // A page decided not to have printed is decided only once its mark is
    // off the disk: a mark left there would be found by the next start and
    // judged from what it says (which may lag what the run knew), and the
    // page said not to have printed again or written off. While the mark
    // cannot be taken back the page stays open and every run decides it
    // so again, whatever its printer reads meanwhile.
    void aPageNotPrintedIsDecidedOnceItsMarkIsOffTheDisk()
    {
        const QString file = m_dir.filePath(QStringLiteral("still_4x6.jpg"));
        QFile image(file);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.close();
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        const QHash<QString, int> prints{{file, 1}};
        PageFate fate;
        QVERIFY(fate.Prove(file));
        const PageFate::Count count{s_counter, 1, s_emptyBuffers};
        QVERIFY(fate.Mark(prints, s_printer, count));
        fate.Doubt(prints, {QStringLiteral("job")}, s_printer, count);
        DurableFile::s_refuseSeam = [](const QString &path) { return !path.endsWith(QLatin1String("blockedPrinters.txt")); };
        QCOMPARE(fate.Decide(file, PageFate::Still), -1);
        DurableFile::s_refuseSeam = nullptr;
        QCOMPARE(int(fate.StateOf(file)), int(PageFate::Uncertain));
        QVERIFY(PreparedFileRecord::SendingOf(file).PrinterDecides());
        // Its counter read elsewhere now (gone back): decided not printed all the same.
        PageFate::OpenPage page = fate.OpenPages().value(s_printer);
        page.evidence.count.emptyBuffers = s_emptyBuffers;
        PageFate::Snapshot printer = idleReading(false, s_counter - 10);
        const PageFate::Step step = PageFate::NextStep(page, printer, PageFate::Timing());
        QCOMPARE(int(step.action), int(PageFate::Settle));
        QCOMPARE(int(step.verdict), int(PageFate::Still));
        QCOMPARE(fate.Decide(file, PageFate::Still), 0);
        QCOMPARE(int(fate.StateOf(file)), int(PageFate::Owed));
        QVERIFY(!PreparedFileRecord::SendingOf(file).IsSet());
        QVERIFY(fate.OpenPages().isEmpty());
    }

    // A release whose list could not be written leaves the printer blocked
    // on the disk at the counter of its block: a start now finds it so. It
    // is kept from pages (ReleasesUnwritten) until a write of the list
    // holds, so that no page of the station's moves that counter meanwhile
    // and the next release says it moved while the printer was blocked.
    void aReleaseNotWrittenKeepsItsPrinterFromPagesUntilItHolds()
    {
        const QString folder = m_dir.filePath(QStringLiteral("releaseunwritten"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/blockedPrinters.txt");
        PageFate fate;
        fate.report = [](const QString &) {};
        fate.KeepBlockedIn(path);
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
        QVERIFY(fate.ReleasesUnwritten().isEmpty());
        DurableFile::s_refuseSeam = [](const QString &file) { return file.endsWith(QLatin1String("blockedPrinters.txt")); };
        QVERIFY(fate.Unblock(s_printer));
        DurableFile::s_refuseSeam = nullptr;
        QVERIFY(!fate.IsBlocked(s_printer));
        QCOMPARE(fate.ReleasesUnwritten(), QSet<QString>{s_printer});
        {
            PageFate start;
            start.KeepBlockedIn(path);
            QCOMPARE(start.BlockedPrinters().value(s_printer).counter, s_counter);
        }
        fate.WriteBlockedAgain();
        QVERIFY(fate.ReleasesUnwritten().isEmpty());
        PageFate start;
        start.KeepBlockedIn(path);
        QVERIFY(!start.IsBlocked(s_printer));
        // A release whose list holds keeps nothing back.
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
        QVERIFY(fate.Unblock(s_printer));
        QVERIFY(fate.ReleasesUnwritten().isEmpty());
    }

    // What the operator must hear of a block or a release is said before
    // the list that makes the change known is written (a start takes every
    // block it reads as said); a block on top of a block keeps the files
    // written off while the printer was away, and its first counter.
    void aBlockIsSaidBeforeItsListAndKeepsItsWrittenOffFiles()
    {
        const QString folder = m_dir.filePath(QStringLiteral("said"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/blockedPrinters.txt");
        const auto listed = [&path] {
            PageFate start;
            start.KeepBlockedIn(path);
            return start.BlockedPrinters();
        };
        PageFate fate;
        fate.KeepBlockedIn(path);
        int said = 0;
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers}, [&] {
            ++said;
            QVERIFY(!listed().contains(s_printer));
        });
        QCOMPARE(said, 1);
        QVERIFY(listed().contains(s_printer));
        // Away past the give-up time: its page written off, on top of the
        // block it has. Nothing new to say of the block itself.
        const QStringList files{QStringLiteral("a_4x6.jpg")};
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers, files}, [&] { ++said; });
        fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers}, [&] { ++said; });
        QCOMPARE(listed().value(s_printer).writtenOff, files);
        QCOMPARE(listed().value(s_printer).counter, s_counter);
        QVERIFY(PageFate::WrittenOffDidNotPrint(listed().value(s_printer), idleReading(false, s_counter)));
        QCOMPARE(said, 2);
        QVERIFY(fate.Unblock(s_printer, [&] {
            ++said;
            QVERIFY(listed().contains(s_printer));
        }));
        QCOMPARE(said, 3);
        QVERIFY(listed().isEmpty());
        QVERIFY(!fate.Unblock(s_printer, [&] { ++said; }));
        QCOMPARE(said, 3);
    }

    // A page written off while its printer was away, whose count a stop
    // kept from the disk: the start finds its mark, and the printer, back
    // and switched off and on, proves that it did not print. It prints
    // again, once: the block no longer keeps it as written off (in the
    // list too, before its mark goes), so that no release asks the
    // operator to print it again by hand as well.
    void aPageDecidedAgainIsNoLongerWrittenOffWithItsBlock()
    {
        const QString folder = m_dir.filePath(QStringLiteral("decidedagain"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/blockedPrinters.txt");
        const QString file = folder + QStringLiteral("/again_4x6.jpg");
        QFile image(file);
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.close();
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        const QHash<QString, int> prints{{file, 1}};
        const QString other = folder + QStringLiteral("/printed/other_4x6.jpg");
        {
            PageFate fate;
            fate.KeepBlockedIn(path);
            QVERIFY(fate.Prove(file));
            const PageFate::Count count{s_counter, 1, s_emptyBuffers};
            QVERIFY(fate.Mark(prints, s_printer, count));
            fate.Doubt(prints, {QStringLiteral("job")}, s_printer, count);
            fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers,
                                                    {folder + QStringLiteral("/printed/again_4x6.jpg"), other}});
        }
        PageFate start;
        start.KeepBlockedIn(path);
        QVERIFY(start.Found(file));
        QCOMPARE(start.Decide(file, PageFate::Still), 0);
        QCOMPARE(start.BlockedPrinters().value(s_printer).writtenOff, QStringList{other});
        PageFate again;
        again.KeepBlockedIn(path);
        QCOMPARE(again.BlockedPrinters().value(s_printer).writtenOff, QStringList{other});
        QVERIFY(!PreparedFileRecord::SendingOf(file).IsSet());
    }

    // What a start takes from a list or a mark someone else wrote is
    // bounded: a list of 1 MiB is put aside (every later block of the run
    // still fits in the file); a written-off line naming a path longer than
    // any, or more files than a page holds, is skipped; a number of tries no
    // run writes is not known.
    void plantedListsAndMarksAreBounded()
    {
        const QString folder = m_dir.filePath(QStringLiteral("planted"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/blockedPrinters.txt");
        QFile planted(path);
        QVERIFY(planted.open(QIODevice::WriteOnly));
        QByteArray line = "S";
        line += QByteArray(380, 'x') + "\t1\t2\n";
        QByteArray bytes;
        for (int i = 0; bytes.size() + line.size() <= 1024 * 1024; ++i)
            bytes += QByteArray::number(i) + line;
        bytes += QByteArray(1024 * 1024 - bytes.size(), '\n');
        QCOMPARE(planted.write(bytes), qint64(1024 * 1024));
        planted.close();
        {
            QStringList events;
            PageFate fate;
            fate.report = [&events](const QString &text) { events << text; };
            fate.KeepBlockedIn(path);
            QVERIFY(fate.BlockedPrinters().isEmpty());
            QCOMPARE(events.size(), 1);
            fate.Block(s_printer, PageFate::Blocked{s_counter, s_emptyBuffers});
            QCOMPARE(events.size(), 1);
            PageFate start;
            start.KeepBlockedIn(path);
            QVERIFY(start.BlockedPrinters().contains(s_printer));
        }
        QVERIFY(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray many = "#written-off\tW1";
        for (int i = 0; i < 65; ++i)
            many += "\tp" + QByteArray::number(i) + ".jpg";
        planted.write("W1\t5\t2\nW2\t5\t2\nW3\t5\t2\n#written-off\tW1\t" + QByteArray(5000, 'x') + "\n" + many
                      + "\n#written-off\tW2\t%2Fkept%2Fok_4x6.jpg\n");
        planted.close();
        PageFate start;
        start.KeepBlockedIn(path);
        QCOMPARE(start.BlockedPrinters().size(), 3);
        QVERIFY(start.BlockedPrinters().value(QStringLiteral("W1")).writtenOff.isEmpty());
        QCOMPARE(start.BlockedPrinters().value(QStringLiteral("W2")).writtenOff, QStringList{QStringLiteral("/kept/ok_4x6.jpg")});

        const QString file = folder + QStringLiteral("/tries_4x6.jpg");
        QVERIFY(PreparedFileRecord::SetPrintsLeft(file, 1));
        QVERIFY(!PreparedFileRecord::MarkSending(file, 1, s_printer, s_counter, 1, 2, 3).Failed());
        QCOMPARE(PreparedFileRecord::SendingOf(file).tries, 3);
        QFile record(PreparedFileRecord::RecordPath(file));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QByteArray content = record.readAll();
        record.close();
        content.replace("life 1200 1 2 3", "life 1200 1 2 2147483647");
        QVERIFY(record.open(QIODevice::WriteOnly | QIODevice::Truncate));
        record.write(content);
        record.close();
        QCOMPARE(PreparedFileRecord::SendingOf(file).tries, 0);
        PageFate fate;
        QVERIFY(fate.Found(file));
        fate.Restarted(s_printer, s_counter);
        QCOMPARE(fate.OpenPages().value(s_printer).evidence.tries, 1);
    }

    // The one answer to "may this printer take a new page now?". Columns:
    // a page open on it, blocked, the printer (idle, free buffers, -1 not
    // read), its free buffers when empty (0 not known), ms since its last
    // START (-1 none), and the answer.
    void whetherAPrinterMayTakeAPage_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("empty");
        QTest::addColumn<int>("sinceStart");
        QTest::addColumn<int>("answer");
        // How long readings in a row have shown planes (-1: the last did not).
        QTest::addColumn<int>("planesFor");
        // How long readings in a row have shown every buffer free where the
        // printer owes such readings (planes were seen, or a start knows
        // nothing yet; -1: it owes none).
        QTest::addColumn<int>("emptyFor");
        // How long readings in a row have had its life counter unread (-1:
        // read now).
        QTest::addColumn<int>("unreadFor");
        using F = PageFate;
        // clang-format off
        QTest::newRow("idle, every buffer free") << false << false << true << 2 << 2 << 9000 << int(F::Admit) << 5000 << -1 << -1;
        QTest::newRow("printing, a buffer free") << false << false << false << 1 << 2 << 100 << int(F::Admit) << 5000 << -1 << -1;
        QTest::newRow("a page open on it") << true << false << true << 2 << 2 << 9000 << int(F::OpenPageOn) << 5000 << -1 << -1;
        QTest::newRow("blocked") << false << true << true << 1 << 2 << 9000 << int(F::BlockedNow) << 5000 << -1 << -1;
        QTest::newRow("blocked, holding nothing (released by a review, not here)") << false << true << true << 2 << 2 << 9000 << int(F::BlockedNow) << 5000 << -1 << -1;
        QTest::newRow("idle, a buffer taken, right after a START") << false << false << true << 1 << 2 << 1500 << int(F::NotShownYet) << 5000 << -1 << -1;
        QTest::newRow("idle, a buffer taken, long after a START") << false << false << true << 1 << 2 << 9000 << int(F::PlanesWait) << 5000 << -1 << -1;
        QTest::newRow("idle, a buffer taken, no START in this run") << false << false << true << 1 << 2 << -1 << int(F::PlanesWait) << 5000 << -1 << -1;
        // One reading alone may be a misread reply: nothing goes, no block.
        QTest::newRow("idle, a buffer taken, the first reading that says so") << false << false << true << 1 << 2 << -1 << int(F::PlanesReadOnce) << -1 << -1 << -1;
        // A START shown later than it should, or a misread: not long enough.
        QTest::newRow("idle, a buffer taken, readings say so for less than a START may take") << false << false << true << 1 << 2 << -1 << int(F::PlanesReadOnce) << 4999 << -1 << -1;
        QTest::newRow("idle, every buffer free, after a reading of planes") << false << false << true << 2 << 2 << -1 << int(F::Admit) << 100 << -1 << -1;
        QTest::newRow("buffers when empty not known") << false << false << true << 1 << 0 << 9000 << int(F::Admit) << 5000 << -1 << -1;
        QTest::newRow("free buffers not read, its model known: waits for a reading") << false << false << true << -1 << 2 << 9000 << int(F::BuffersUnread) << 5000 << -1 << -1;
        QTest::newRow("free buffers not read, buffers when empty not known") << false << false << true << -1 << 0 << 9000 << int(F::Admit) << 5000 << -1 << -1;
        // One reply that reads every buffer free after planes were seen (or
        // the first reading after a start) may be wrong: a page goes only
        // once readings in a row have said so as long as a block needs.
        QTest::newRow("idle, every buffer free, the first reading after planes were seen") << false << false << true << 2 << 2 << -1 << int(F::EmptyReadOnce) << -1 << 0 << -1;
        QTest::newRow("idle, every buffer free, read so for less than a START may take") << false << false << true << 2 << 2 << -1 << int(F::EmptyReadOnce) << -1 << 4999 << -1;
        QTest::newRow("idle, every buffer free, read so long enough") << false << false << true << 2 << 2 << -1 << int(F::Admit) << -1 << 5000 << -1;
        // At work (or in standby) with a buffer taken, a printer tells
        // nothing of planes: the page it prints, or planes no START followed
        // (left by a stop). One that owes readings of every buffer free
        // waits until it reads so, at work or not.
        QTest::newRow("printing, a buffer free, owing readings of every buffer free") << false << false << false << 1 << 2 << 100 << int(F::EmptyReadOnce) << -1 << 0 << -1;
        QTest::newRow("printing, a buffer free, owing them, read long ago") << false << false << false << 1 << 2 << -1 << int(F::EmptyReadOnce) << -1 << 9000 << -1;
        QTest::newRow("printing, every buffer free, the first reading owed") << false << false << false << 2 << 2 << -1 << int(F::EmptyReadOnce) << -1 << 0 << -1;
        QTest::newRow("printing, every buffer free, read so long enough") << false << false << false << 2 << 2 << -1 << int(F::Admit) << -1 << 5000 << -1;
        QTest::newRow("owing readings of every buffer free, buffers when empty not known") << false << false << false << 1 << 0 << -1 << int(F::Admit) << -1 << 0 << -1;
        // A page sent while its counter is not read would be measured from no
        // reading of it: it waits for one, but for the reasons that come
        // first.
        QTest::newRow("idle, every buffer free, counter not read") << false << false << true << 2 << 2 << 9000 << int(F::CounterUnread) << 5000 << -1 << 0;
        QTest::newRow("printing, a buffer free, counter not read") << false << false << false << 1 << 2 << 100 << int(F::CounterUnread) << 5000 << -1 << 0;
        QTest::newRow("idle, a buffer taken, counter not read") << false << false << true << 1 << 2 << 9000 << int(F::PlanesWait) << 5000 << -1 << 0;
        QTest::newRow("every buffer free read once after planes, counter not read") << false << false << true << 2 << 2 << -1 << int(F::EmptyReadOnce) << -1 << 0 << 0;
        QTest::newRow("counter not read for less than a wait is told") << false << false << true << 2 << 2 << 9000 << int(F::CounterUnread) << 5000 << -1 << 59999;
        // A unit whose counter never reads gets its pages all the same.
        QTest::newRow("counter not read for as long as a wait is told") << false << false << true << 2 << 2 << 9000 << int(F::Admit) << 5000 << -1 << 60000;
        QTest::newRow("buffers when empty not known, counter not read") << false << false << true << 1 << 0 << 9000 << int(F::CounterUnread) << 5000 << -1 << 0;
        // clang-format on
    }
    void whetherAPrinterMayTakeAPage()
    {
        QFETCH(bool, open);
        QFETCH(bool, blocked);
        QFETCH(bool, idle);
        QFETCH(int, free);
        QFETCH(int, empty);
        QFETCH(int, sinceStart);
        QFETCH(int, answer);
        QFETCH(int, planesFor);
        QFETCH(int, emptyFor);
        QFETCH(int, unreadFor);
        PageFate::Snapshot printer;
        printer.connected = true;
        printer.idle = idle;
        printer.counter = unreadFor < 0 ? s_counter : -1;
        printer.freeBuffers = free;
        PageFate::Timing timing;
        timing.spacingMs = 2000;
        timing.showMs = 5000;
        timing.tellMs = 60000;
        QCOMPARE(int(PageFate::MayTakePage(open, blocked, printer, empty, sinceStart, timing, planesFor, emptyFor,
                                           qMax(0, unreadFor))),
                 answer);
    }

    // A blocked printer is released once it holds nothing (idle, every
    // buffer free), never because its counter moved; a counter that moved
    // meanwhile is said.
    void aBlockedPrinterIsReleasedByItsBuffers_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("free");
        QTest::addColumn<int>("release");
        using F = PageFate;
        // clang-format off
        QTest::newRow("still holds the planes") << true << true << s_counter << s_emptyBuffers - 1 << int(F::StaysBlocked);
        QTest::newRow("holds the planes, counter moved (a print of its own)") << true << true << s_counter + 1 << s_emptyBuffers - 1 << int(F::StaysBlocked);
        QTest::newRow("printing") << true << false << s_counter << s_emptyBuffers << int(F::StaysBlocked);
        QTest::newRow("away") << false << false << -1 << -1 << int(F::StaysBlocked);
        QTest::newRow("buffers not read") << true << true << s_counter << -1 << int(F::StaysBlocked);
        QTest::newRow("switched off and on") << true << true << s_counter << s_emptyBuffers << int(F::Released);
        QTest::newRow("switched off and on, counter moved") << true << true << s_counter + 2 << s_emptyBuffers << int(F::ReleasedCounterMoved);
        // clang-format on
    }
    void aBlockedPrinterIsReleasedByItsBuffers()
    {
        QFETCH(bool, connected);
        QFETCH(bool, idle);
        QFETCH(int, counter);
        QFETCH(int, free);
        QFETCH(int, release);
        PageFate::Snapshot printer;
        printer.connected = connected;
        printer.idle = idle;
        printer.counter = counter;
        printer.freeBuffers = free;
        QCOMPARE(int(PageFate::Review(PageFate::Blocked{s_counter, s_emptyBuffers}, printer)), release);
    }
};

QTEST_GUILESS_MAIN(TestPageFate)

#include "tst_pagefate.moc"
