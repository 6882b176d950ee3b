// The printer interface against emulated printers: page grouping through
// Print (what each printer received), the sequences across runs (spacing,
// finish change, a failing page) and the firmware update with the core's
// sleep hook.

#include "LMApplication.h"
#include "PrinterTestSupport.h"
#include "ZovInterface.h"
#include "ZovPrintJob.h"

#include "utilx.h"
#include "zov_core.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using E = ZovEnums;

namespace {

// The runs here are single runs: a fresh process owes readings in a row of
// every buffer free, for as long as a START may take to show, before its
// first page to a printer. With that time 0 one reading does.
void oneRunTellsWhatPrintersHold(ZovInterface &printerInterface)
{
    printerInterface.SetStartShowMs(0);
}


struct PrinterSpec
{
    const char *model;
    const char *serial;
    const char *media;
    int status = 0;
    int freeBuffers = 2;
    int remainingQuantity = 300;
    const char *firmware = nullptr;
};

struct JobSpec
{
    QString id;
    QString serial;
    E::ZovDeviceIDs model;
    E::ZovMediaSize media;
    E::ZovOvercoat overcoat = E::OVERCOAT_FINISH_GLOSSY;
    bool duplex = false;
    bool front = true;
    bool imageMissing = false;
    bool withPattern = false;
};

// What a case expects: the page (printer, ids, layout code, cutter, finish,
// number of composed prints), the jobs dropped and the notices.
struct Case
{
    QList<PrinterSpec> printers;
    QList<JobSpec> jobs;
    QString pagePrinter; // "" when nothing is sent
    QStringList printed;
    QString multicut;
    int prints = 0;
    QString cutter;
    QString overcoat = QStringLiteral("00000000");
    QStringList removed;
    QStringList notices; // "<job id>:<issue>"
};

const char *issueName(ZovJobNotice::Issue issue)
{
    switch (issue) {
    case ZovJobNotice::ImageMissing: return "image";
    case ZovJobNotice::PatternMissing: return "pattern";
    case ZovJobNotice::PrinterNotConnected: return "absent";
    case ZovJobNotice::SizeNotOffered: return "size";
    case ZovJobNotice::FinishNotOffered: return "finish";
    case ZovJobNotice::NotPrintableOnMedia: return "media";
    case ZovJobNotice::SendFailed: return "send";
    }
    return "?";
}

// A distinct colour per job, so each print can be found on the page.
QColor jobColour(int index)
{
    static const QColor colours[] = {QColor(220, 30, 30), QColor(30, 200, 40), QColor(30, 40, 220),
                                     QColor(230, 210, 20), QColor(20, 200, 210), QColor(200, 30, 200)};
    return colours[index % 6];
}

bool near(const unsigned char rgb[3], const QColor &c)
{
    return qAbs(rgb[0] - c.red()) < 40 && qAbs(rgb[1] - c.green()) < 40 && qAbs(rgb[2] - c.blue()) < 40;
}

std::atomic<long long> s_slept{0};
QList<int> s_sleeps;
QMutex s_sleepMutex;
void recordSleep(unsigned milliseconds)
{
    s_slept += milliseconds;
    QMutexLocker locker(&s_sleepMutex);
    s_sleeps.append(static_cast<int>(milliseconds));
}

// An interface whose runs read the time from the test.
class ClockedInterface : public ZovInterface
{
public:
    qint64 now = 0;

protected:
    qint64 ClockMs() const override { return now; }
};

// An interface whose readings can leave the printers' life counters
// unread (a reply read in part), the rest read as the printers say.
class CounterHidingInterface : public ZovInterface
{
public:
    bool hideCounter = false;

protected:
    QList<zov_message_printer_t *> readPrinterSnapshots(listx_t **devices) override
    {
        QList<zov_message_printer_t *> printers = ZovInterface::readPrinterSnapshots(devices);
        for (zov_message_printer_t *printer : std::as_const(printers)) {
            if (hideCounter)
                printer->counter_life = -1;
        }
        return printers;
    }
};

} // namespace

Q_DECLARE_METATYPE(Case)

class TestZovInterface : public QObject
{
    Q_OBJECT

private:
    // Page spacing for tests that look at a printer right after its page:
    // long enough that a slow page composition never outlasts it.
    static constexpr int s_longSpacing = 60000;
    QTemporaryDir m_dir;

    QString imagePath(const QString &id) const { return m_dir.filePath(QStringLiteral("img_%1.jpg").arg(id)); }

    QHash<QString, int> addPrinters(const QList<PrinterSpec> &printers)
    {
        QHash<QString, int> ids;
        for (const PrinterSpec &p : printers) {
            const int id = PrinterTest::AddPrinter(p.model, p.serial, p.media);
            PrinterTest::Set(id, "status", p.status);
            PrinterTest::Set(id, "free_buffers", p.freeBuffers);
            PrinterTest::Set(id, "remaining_quantity", p.remainingQuantity);
            if (p.firmware)
                zovemu_set(id, "firmware", p.firmware);
            ids.insert(QString::fromLatin1(p.serial), id);
        }
        return ids;
    }

    ZovPrintRunInput makeInput(const QList<JobSpec> &jobs, QHash<QString, QColor> *colours = nullptr)
    {
        ZovPrintRunInput input;
        input.appDirectory = m_dir.path();
        for (int i = 0; i < jobs.size(); ++i) {
            const JobSpec &j = jobs.at(i);
            ZovPrintJobData d;
            d.id = j.id;
            d.printerSerialNumber = j.serial;
            d.printerModel = j.model;
            d.media = j.media;
            d.originalMedia = j.media;
            d.overcoat = j.overcoat;
            d.duplex = j.duplex;
            d.front = j.front;
            d.imagePath = imagePath(j.id);
            QFile::remove(d.imagePath);
            if (!j.imageMissing)
                PrinterTest::WriteImage(d.imagePath, 60, 40, jobColour(i));
            if (colours)
                colours->insert(j.id, jobColour(i));
            if (j.withPattern) {
                d.patternImagePath = m_dir.filePath(QStringLiteral("pattern.png"));
                PrinterTest::WriteImage(d.patternImagePath, 60, 40, Qt::black);
            } else if (j.overcoat >= E::OVERCOAT_FINISH_PMATTE11) {
                d.patternImagePath = m_dir.filePath(QStringLiteral("no_pattern.png"));
            }
            input.jobs.append(d);
        }
        return input;
    }

    static QStringList noticeNames(const ZovPrintRunResult &result)
    {
        QStringList names;
        for (const ZovJobNotice &n : result.notices)
            names << n.jobId + QLatin1Char(':') + QLatin1String(issueName(n.issue));
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        utilx_set_log_root(m_dir.filePath(QStringLiteral("corelog")).toUtf8().constData());
        QVERIFY(PrinterTest::SetUpProgramFolder(m_dir.path()));
    }

    void cleanup() { utilx_set_sleep_hook(nullptr); }

    void pageGrouping_data()
    {
        QTest::addColumn<Case>("c");
        const auto V330 = E::VT330_DEF;
        const PrinterSpec vt330{"VT330", "A", "MT00310"};
        PrinterSpec vt330Odd = vt330;
        vt330Odd.remainingQuantity = 299;

        QTest::newRow("one 6x4: single print with rewind code")
            << Case{{vt330}, {{"j1", "A", V330, E::CSP_6x4}}, "A", {"j1"}, "00000402", 1};
        QTest::newRow("two 6x4 share a page")
            << Case{{vt330}, {{"j1", "A", V330, E::CSP_6x4}, {"j2", "A", V330, E::CSP_6x4}}, "A", {"j1", "j2"},
                    "00000012", 2};
        QTest::newRow("three 6x4: the first two")
            << Case{{vt330},
                    {{"j1", "A", V330, E::CSP_6x4}, {"j2", "A", V330, E::CSP_6x4}, {"j3", "A", V330, E::CSP_6x4}},
                    "A", {"j1", "j2"}, "00000012", 2};
        QTest::newRow("three 6x4, odd remaining quantity: the first alone")
            << Case{{vt330Odd},
                    {{"j1", "A", V330, E::CSP_6x4}, {"j2", "A", V330, E::CSP_6x4}, {"j3", "A", V330, E::CSP_6x4}},
                    "A", {"j1"}, "00000402", 1};
        QTest::newRow("three 6x2, odd remaining quantity: two")
            << Case{{vt330Odd},
                    {{"j1", "A", V330, E::CSP_6x2}, {"j2", "A", V330, E::CSP_6x2}, {"j3", "A", V330, E::CSP_6x2}},
                    "A", {"j1", "j2"}, "00000402", 2, "00000120"};
        QTest::newRow("one 6x2: one filler")
            << Case{{vt330}, {{"j1", "A", V330, E::CSP_6x2}}, "A", {"j1"}, "00000402", 2, "00000120"};
        QTest::newRow("three 6x2: a strip of four with one filler")
            << Case{{vt330},
                    {{"j1", "A", V330, E::CSP_6x2}, {"j2", "A", V330, E::CSP_6x2}, {"j3", "A", V330, E::CSP_6x2}},
                    "A", {"j1", "j2", "j3"}, "00000004", 4, "00000120"};
        QTest::newRow("one 4x2 on a PZ270: two fillers")
            << Case{{{"PZ270", "P", "MT00150"}}, {{"j1", "P", E::PZ270, E::CSP_4x2}}, "P", {"j1"}, "00000048", 3,
                    "00000120"};
        QTest::newRow("5x7 before 6x4: the 5x7 alone, no rewind code")
            << Case{{vt330}, {{"j1", "A", V330, E::CSP_5x7}, {"j2", "A", V330, E::CSP_6x4}}, "A", {"j1"}, "00000003", 1};
        QTest::newRow("different finishes do not share a page")
            << Case{{vt330},
                    {{"j1", "A", V330, E::CSP_6x4}, {"j2", "A", V330, E::CSP_6x4, E::OVERCOAT_FINISH_MATTE1}},
                    "A", {"j1"}, "00000402", 1};
        QTest::newRow("three 8x4 on a VT450 8x12")
            << Case{{{"VT450", "W", "MT00510"}},
                    {{"j1", "W", E::VT450, E::CSP_8x4}, {"j2", "W", E::VT450, E::CSP_8x4},
                     {"j3", "W", E::VT450, E::CSP_8x4}},
                    "W", {"j1", "j2", "j3"}, "00000020", 3};
        QTest::newRow("oldest printer not ready: the next one prints")
            << Case{{{"VT330", "A", "MT00310", 1100}, {"VT450", "W", "MT00510"}},
                    {{"j1", "A", V330, E::CSP_6x8}, {"w1", "W", E::VT450, E::CSP_8x8}},
                    "W", {"w1"}, "00000011", 1};
        QTest::newRow("an empty page does not replace a good one")
            << Case{{{"VT25", "T", "MT00500"}, vt330},
                    {{"t1", "T", E::KCB, E::CSP_6x8}, {"j1", "A", V330, E::CSP_6x8}},
                    "A", {"j1"}, "00000004", 1, "", "00000000", {}, {"t1:media"}};
        QTest::newRow("a printing printer with a free buffer takes the page")
            << Case{{{"VT330", "A", "MT00310", 1, 2}}, {{"j1", "A", V330, E::CSP_6x8}}, "A", {"j1"}, "00000004", 1};
        QTest::newRow("printing, no free buffer: waits")
            << Case{{{"VT330", "A", "MT00310", 1, 0}}, {{"j1", "A", V330, E::CSP_6x8}}, "", {}};
        QTest::newRow("image gone: dropped, the printer's other job prints")
            << Case{{vt330},
                    {{"j1", "A", V330, E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY, false, true, true},
                     {"j2", "A", V330, E::CSP_6x8}},
                    "A", {"j2"}, "00000004", 1, "", "00000000", {"j1"}, {"j1:image"}};
        QTest::newRow("printer not connected")
            << Case{{vt330}, {{"x1", "GONE", V330, E::CSP_6x8}}, "", {}, "", 0, "", "", {}, {"x1:absent"}};
        QTest::newRow("size no longer offered holds back the printer")
            << Case{{{"VT330", "A", "MT00301"}},
                    {{"j1", "A", V330, E::CSP_6x8}, {"j2", "A", V330, E::CSP_6x4}},
                    "", {}, "", 0, "", "", {}, {"j1:size"}};
        QTest::newRow("duplex job, printer without duplex unit")
            << Case{{vt330}, {{"j1", "A", V330, E::CSP_6x8, E::OVERCOAT_FINISH_GLOSSY, true}}, "", {}, "", 0, "", "",
                    {}, {"j1:size"}};
        QTest::newRow("finish not offered by the firmware")
            << Case{{{"VT330", "A", "MT00310", 0, 2, 300, "VT330 1.10"}},
                    {{"j1", "A", V330, E::CSP_6x8, E::OVERCOAT_FINISH_LUSTER}}, "", {}, "", 0, "", "", {},
                    {"j1:finish"}};
        QTest::newRow("partial matte without its pattern file")
            << Case{{vt330}, {{"j1", "A", V330, E::CSP_6x8, E::OVERCOAT_FINISH_PMATTE11}}, "", {}, "", 0, "", "",
                    {}, {"j1:pattern"}};
        QTest::newRow("partial matte with its pattern: pattern page first")
            << Case{{{"VT330", "A", "MT00310", 0, 2, 300, "VT330 1.30"}},
                    {{"j1", "A", V330, E::CSP_6x8, E::OVERCOAT_FINISH_PMATTE11, false, true, false, true}},
                    "A", {"j1"}, "00000004", 1, "", "00000101"};
        QTest::newRow("duplex front side on a VT25D")
            << Case{{{"VT25D", "D", "MT00510"}},
                    {{"j1", "D", E::VT25DUP_DEF, E::CSP_8x4, E::OVERCOAT_FINISH_GLOSSY, true, true}},
                    "D", {"j1"}, "00000208", 1};
    }

    void pageGrouping()
    {
        QFETCH(Case, c);
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters(c.printers);
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        QHash<QString, QColor> colours;
        const ZovPrintRunInput input = makeInput(c.jobs, &colours);

        const ZovPrintRunResult result = zovInterface.Print(input);
        QCOMPARE(result.printedIds, c.printed);
        QCOMPARE(result.removedIds, c.removed);
        QStringList notices = noticeNames(result);
        notices.sort();
        QCOMPARE(notices, c.notices);

        // Exactly one page (two with a pattern page), to the expected printer.
        int pages = 0;
        for (int id : ids)
            pages += zovemu_page_count(id);
        if (c.pagePrinter.isEmpty()) {
            QCOMPARE(pages, 0);
            return;
        }
        const int printer = ids.value(c.pagePrinter);
        const bool pattern = c.overcoat == QLatin1String("00000101");
        QCOMPARE(pages, pattern ? 2 : 1);
        QCOMPARE(zovemu_page_count(printer), pattern ? 2 : 1);
        zovemu_page page;
        const int index = pattern ? 1 : 0;
        QCOMPARE(zovemu_page_get(printer, index, &page), 0);
        QVERIFY2(page.ok, page.error);
        QVERIFY(page.started);
        QCOMPARE(page.pattern, 0);
        QCOMPARE(QString::fromLatin1(page.multicut), c.multicut);
        QCOMPARE(QString::fromLatin1(page.cutter), c.cutter);
        QVERIFY(PrinterTest::CommandLog(printer).contains(QStringLiteral("CNTRL OVERCOAT 8 ") + c.overcoat));
        if (pattern) {
            zovemu_page patternPage;
            QCOMPARE(zovemu_page_get(printer, 0, &patternPage), 0);
            QCOMPARE(patternPage.pattern, 1);
            QVERIFY2(patternPage.ok, patternPage.error);
        }

        // Each print (fillers repeat the last job) in its slot, top to bottom.
        for (int slot = 0; slot < c.prints; ++slot) {
            const QString id = c.printed.value(qMin(slot, c.printed.size() - 1));
            unsigned char rgb[3] = {0, 0, 0};
            const int y = (2 * slot + 1) * page.height / (2 * c.prints);
            QCOMPARE(zovemu_page_pixel(printer, index, page.width / 2, y, rgb), 0);
            QVERIFY2(near(rgb, colours.value(id)),
                     qPrintable(QStringLiteral("slot %1 (%2,%3,%4)").arg(slot).arg(rgb[0]).arg(rgb[1]).arg(rgb[2])));
        }
        QCOMPARE(zovemu_protocol_errors(printer), 0);
        QCOMPARE(zovemu_open_handles(0), 0);
    }

    // The 4x2 strip page: slots at 20, 619 and 1217 on a 1836-dot page, the
    // two-inch cut offset bounded to 20.
    void stripSlotsFollowTheOffset()
    {
        for (int offset : {0, 35, -35}) {
            zovemu_reset();
            const int printer = PrinterTest::AddPrinter("PZ270", "P", "MT00150");
            ZovInterface zovInterface;
            zovInterface.Init();
            oneRunTellsWhatPrintersHold(zovInterface);
            ZovPrintRunInput input = makeInput({{"j1", "P", E::PZ270, E::CSP_4x2}});
            input.twoInchesCutOffset = offset;
            QCOMPARE(zovInterface.Print(input).printedIds, QStringList{"j1"});
            zovemu_page page;
            QCOMPARE(zovemu_page_get(printer, 0, &page), 0);
            QCOMPARE(page.height, 1836);
            const int top = qBound(-20, offset, 20) + 20;
            unsigned char rgb[3];
            // White above the first slot, the image inside each slot.
            if (top > 2) {
                QCOMPARE(zovemu_page_pixel(printer, 0, page.width / 2, top - 2, rgb), 0);
                QVERIFY(rgb[0] > 240 && rgb[1] > 240 && rgb[2] > 240);
            }
            for (int slotTop : {top, top + 599, top + 599 + 598}) {
                QCOMPARE(zovemu_page_pixel(printer, 0, page.width / 2, slotTop + 299, rgb), 0);
                QVERIFY(near(rgb, jobColour(0)));
            }
        }
    }

    // Every printer that may take a page gets one in the same run, made of
    // its own oldest jobs, in the order of each printer's oldest job; the
    // run logs each page and one summary line, not every queued job.
    void everyReadyPrinterGetsAPage()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}, {"VT450", "W", "MT00510"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        PrinterTest::LogCapture log;
        QList<JobSpec> jobs{{"w1", "W", E::VT450, E::CSP_8x8}, {"a1", "A", E::VT330_DEF, E::CSP_6x8}};
        for (int i = 2; i <= 12; ++i)
            jobs.append({QStringLiteral("w%1").arg(i), "W", E::VT450, E::CSP_8x8});
        const ZovPrintRunResult result = zovInterface.Print(makeInput(jobs));
        QCOMPARE(result.printedIds, (QStringList{"w1", "a1"}));
        QCOMPARE(zovemu_page_count(ids.value("A")), 1);
        QCOMPARE(zovemu_page_count(ids.value("W")), 1);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("ZovInterface::Print page sent to")), 2);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("ZovInterface::Print summary")), 1);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("IMAGE PATH")), 0);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("W: 11 jobs")), 1);
    }

    // A ready printer without jobs of its own takes the waiting jobs of a
    // busy printer of the same model and media; another model does not.
    void anIdlePrinterTakesWaitingJobs()
    {
        zovemu_reset();
        const QHash<QString, int> ids =
            addPrinters({{"VT330", "A", "MT00310"}, {"VT330", "B", "MT00310"}, {"VT450", "W", "MT00510"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        // A spacing no busy machine outlasts between the two runs below.
        zovInterface.SetPageSpacing(s_longSpacing);
        PrinterTest::LogCapture log;
        const ZovPrintRunInput input = makeInput({{"a1", "A", E::VT330_DEF, E::CSP_6x8},
                                                  {"a2", "A", E::VT330_DEF, E::CSP_6x8},
                                                  {"a3", "A", E::VT330_DEF, E::CSP_6x8}});
        const ZovPrintRunResult result = zovInterface.Print(input);
        QCOMPARE(result.printedIds, (QStringList{"a1", "a2"}));
        QCOMPARE(zovemu_page_count(ids.value("A")), 1);
        QCOMPARE(zovemu_page_count(ids.value("B")), 1);
        QCOMPARE(zovemu_page_count(ids.value("W")), 0);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("page sent to B (jobs of A)")), 1);
        zovemu_page page;
        QCOMPARE(zovemu_page_get(ids.value("B"), 0, &page), 0);
        QVERIFY2(page.ok, page.error);
        unsigned char rgb[3] = {0, 0, 0};
        QCOMPARE(zovemu_page_pixel(ids.value("B"), 0, page.width / 2, page.height / 2, rgb), 0);
        QVERIFY(near(rgb, jobColour(1)));

        // Both wait for their page spacing now: nothing is taken.
        ZovPrintRunInput rest = input;
        rest.jobs = {input.jobs.at(2)};
        QVERIFY(zovInterface.Print(rest).printedIds.isEmpty());
    }

    void spacingBetweenPages()
    {
        zovemu_reset();
        addPrinters({{"VT330", "A", "MT00310"}, {"VT450", "W", "MT00510"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(s_longSpacing);
        PrinterTest::LogCapture log;
        const ZovPrintRunResult first = zovInterface.Print(makeInput({{"a1", "A", E::VT330_DEF, E::CSP_6x8}}));
        QCOMPARE(first.printedIds, QStringList{"a1"});
        QCOMPARE(first.nextPageInMs, -1);
        // Right after a page, that printer waits and another one may print.
        const ZovPrintRunInput next = makeInput({{"a2", "A", E::VT330_DEF, E::CSP_6x8}, {"w1", "W", E::VT450, E::CSP_8x8}});
        const ZovPrintRunResult second = zovInterface.Print(next);
        QCOMPARE(second.printedIds, QStringList{"w1"});
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("WAIT: TOO EARLY")), 1);
        // The run tells when the waiting printer may take its next page.
        QVERIFY2(second.nextPageInMs > 0 && second.nextPageInMs <= s_longSpacing,
                 qPrintable(QString::number(second.nextPageInMs)));
        zovInterface.SetPageSpacing(0);
        QCOMPARE(zovInterface.Print(makeInput({{"a2", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds, QStringList{"a2"});
    }

    // A printer whose counter moved by a print not sent from here (one of
    // its own, counted while it prints), or that is at work with nothing
    // sent from here since it was read holding nothing (a print of its own
    // that a unit counts only once it is done), takes no page until it is
    // read holding nothing again: a page sent now would be measured from a
    // counter that leaves that print out, and the print taken for it.
    // Also one at work with every buffer free after the pages sent from
    // here were counted: a page it prints holds its buffer until done, so
    // what it prints is not one of them.
    void aPrintNotSentFromHereIsMeasuredBeforeTheNextPage_data()
    {
        QTest::addColumn<bool>("pageBefore");
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("wait");
        QTest::newRow("counted while it prints") << false << 101 << int(ZOV_CORE_STATUS_PRINTING)
                                                 << QStringLiteral("COUNTER MOVED BY A PRINT NOT SENT HERE");
        QTest::newRow("printing, not counted yet") << false << 100 << int(ZOV_CORE_STATUS_PRINTING)
                                                   << QStringLiteral("AT WORK ON A PRINT NOT SENT HERE");
        QTest::newRow("a page from here counted, printing with every buffer free")
            << true << 101 << int(ZOV_CORE_STATUS_PRINTING) << QStringLiteral("AT WORK ON A PRINT NOT SENT HERE");
    }
    void aPrintNotSentFromHereIsMeasuredBeforeTheNextPage()
    {
        QFETCH(bool, pageBefore);
        QFETCH(int, counter);
        QFETCH(int, status);
        QFETCH(QString, wait);
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        PrinterTest::Set(ids.value("A"), "counter_life", 100);
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        PrinterTest::LogCapture log;
        // Read idle, holding nothing: measured at 100 (a job whose image
        // is gone makes the run, and no page).
        JobSpec gone{"x", "A", E::VT330_DEF, E::CSP_6x8};
        gone.imageMissing = true;
        QCOMPARE(zovInterface.Print(makeInput({gone})).removedIds, QStringList{"x"});
        // A page from here, printed and counted (101), its buffer free again.
        if (pageBefore) {
            QCOMPARE(zovInterface.Print(makeInput({{"a0", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds,
                     QStringList{"a0"});
            zovemu_finish_printing(ids.value("A"));
        }
        const int pages = zovemu_page_count(ids.value("A"));
        QCOMPARE(pages, pageBefore ? 1 : 0);
        PrinterTest::Set(ids.value("A"), "status", status);
        PrinterTest::Set(ids.value("A"), "counter_life", counter);
        const ZovPrintRunResult busy = zovInterface.Print(makeInput({{"a1", "A", E::VT330_DEF, E::CSP_6x8}}));
        QCOMPARE(busy.printedIds, QStringList());
        QCOMPARE(zovemu_page_count(ids.value("A")), pages);
        QCOMPARE(PrinterTest::LogCapture::Count(wait), 1);
        // Done and read holding nothing: measured at 101, the page goes.
        PrinterTest::Set(ids.value("A"), "counter_life", 101);
        PrinterTest::Set(ids.value("A"), "status", ZOV_CORE_STATUS_IDLE);
        QCOMPARE(zovInterface.Print(makeInput({{"a1", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds, QStringList{"a1"});
    }

    // A printer whose life counter cannot be read takes no page, the rest
    // of its reply read (idle, every buffer free): the page would be
    // measured from an older reading of it holding nothing, and a print of
    // its own since (counted while the counter could not be read) taken
    // for the page; or, with no such reading, from nothing. Read again,
    // it takes the page.
    void aPrinterWhoseCounterIsNotReadTakesNoPage_data()
    {
        QTest::addColumn<bool>("readBefore");
        QTest::newRow("read holding nothing before, a print of its own since") << true;
        QTest::newRow("never read") << false;
    }
    void aPrinterWhoseCounterIsNotReadTakesNoPage()
    {
        QFETCH(bool, readBefore);
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        PrinterTest::Set(ids.value("A"), "counter_life", 100);
        CounterHidingInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        PrinterTest::LogCapture log;
        if (readBefore) {
            // Read idle, holding nothing: measured at 100 (a job whose
            // image is gone makes the run, and no page).
            JobSpec gone{"x", "A", E::VT330_DEF, E::CSP_6x8};
            gone.imageMissing = true;
            QCOMPARE(zovInterface.Print(makeInput({gone})).removedIds, QStringList{"x"});
            PrinterTest::Set(ids.value("A"), "counter_life", 101);
        }
        zovInterface.hideCounter = true;
        for (int run = 0; run < 2; ++run) {
            const ZovPrintRunResult unread = zovInterface.Print(makeInput({{"a1", "A", E::VT330_DEF, E::CSP_6x8}}));
            QCOMPARE(unread.printedIds, QStringList());
        }
        // Neither a page nor its planes went.
        QCOMPARE(zovemu_page_count(ids.value("A")), 0);
        QCOMPARE(zovemu_current_free_buffers(ids.value("A")), 2);
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("WAIT: COUNTER NOT READ")), 2);
        // Read again: measured from the counter now, the page goes.
        zovInterface.hideCounter = false;
        QCOMPARE(zovInterface.Print(makeInput({{"a1", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds, QStringList{"a1"});
        QCOMPARE(zovemu_page_count(ids.value("A")), 1);
    }

    void finishChangeNeedsTwoBuffers()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        const int printer = ids.value("A");
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        PrinterTest::LogCapture log;
        // The first page prints on while the next ones come: one buffer free.
        PrinterTest::Set(printer, "print_ms", 10 * ZOV_TEST_HANG_MS);
        QCOMPARE(zovInterface.Print(makeInput({{"g", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds, QStringList{"g"});
        QCOMPARE(zovemu_current_free_buffers(printer), 1);
        const ZovPrintRunInput matte = makeInput({{"m", "A", E::VT330_DEF, E::CSP_6x8, E::OVERCOAT_FINISH_MATTE1}});
        QVERIFY(zovInterface.Print(matte).printedIds.isEmpty());
        QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("WAIT: DIFFERENT OVERCOAT, NEED 2 FREE BUFFERS")), 1);
        // The same finish goes with one buffer; another one with two.
        QCOMPARE(zovInterface.Print(makeInput({{"g2", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds, QStringList{"g2"});
        zovemu_finish_printing(printer);
        QCOMPARE(zovemu_current_free_buffers(printer), 2);
        QCOMPARE(zovInterface.Print(matte).printedIds, QStringList{"m"});
        QCOMPARE(zovemu_page_count(printer), 3);
    }

    // A printer whose page cannot be made holds no other printer back.
    void failingPageDoesNotBlockOthers()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}, {"VT450", "W", "MT00510"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        ZovPrintRunInput input = makeInput({{"bad", "A", E::VT330_DEF, E::CSP_6x8}, {"w1", "W", E::VT450, E::CSP_8x8}});
        QFile broken(input.jobs.first().imagePath);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
        broken.close();

        // The failing page does not keep the other printer's page back.
        ZovPrintRunResult first = zovInterface.Print(input);
        QCOMPARE(first.printedIds, QStringList{"w1"});
        QCOMPARE(noticeNames(first), QStringList{"bad:send"});
        QCOMPARE(first.composeFailedIds, QStringList{"bad"});
        QCOMPARE(zovemu_page_count(ids.value("A")), 0);
        QCOMPARE(zovemu_page_count(ids.value("W")), 1);
        // The failing printer goes last next time; its page fails again.
        input.jobs.removeLast();
        const ZovPrintRunResult second = zovInterface.Print(input);
        QVERIFY(second.printedIds.isEmpty());
        QCOMPARE(second.composeFailedIds, QStringList{"bad"});
        QCOMPARE(zovemu_page_count(ids.value("W")), 1);
    }

    // Which jobs a page that could not be made names: only the jobs whose
    // image cannot be read, never the good job sharing the page, and none
    // when the page was made but the transfer failed.
    void composeFailuresNameTheirJobs()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        const ZovPrintRunInput shared =
            makeInput({{"good", "A", E::VT330_DEF, E::CSP_6x4}, {"bad", "A", E::VT330_DEF, E::CSP_6x4}});
        QFile broken(shared.jobs.last().imagePath);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
        broken.close();
        ZovPrintRunResult result = zovInterface.Print(shared);
        QVERIFY(result.printedIds.isEmpty());
        QCOMPARE(result.composeFailedIds, QStringList{"bad"});

        // The USB transfer of the page fails: a send failure, not a
        // composition failure.
        const ZovPrintRunInput good = makeInput({{"g", "A", E::VT330_DEF, E::CSP_6x8}});
        QCOMPARE(zovemu_fail_command(ids.value("A"), "IMAGE", nullptr, 1, ZOVEMU_AT_PAYLOAD, -1 /* I/O error */), 0);
        result = zovInterface.Print(good);
        QVERIFY(result.printedIds.isEmpty());
        QCOMPARE(noticeNames(result), QStringList{"g:send"});
        QVERIFY(result.composeFailedIds.isEmpty());
        zovemu_clear_failures(0);
        QCOMPARE(zovInterface.Print(good).printedIds, QStringList{"g"});
    }

    // A page is announced, with its printer, once its planes are with the
    // printer and right before the command that makes it print (so that its
    // files can be marked as late as possible), and each announced page is
    // settled: sent or not sent. A page whose transfer failed, or that could
    // not be made, is never announced; a page whose announcement is refused
    // is not printed, and one refused before it is made sends nothing.
    void aPageIsAnnouncedRightBeforeItPrints()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        const int printer = ids.value("A");
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        QStringList calls;
        bool ready = true;
        bool mayStart = true;
        const auto commands = [printer] {
            char *log = zovemu_log_format(printer, 0);
            const QString text = QString::fromUtf8(log);
            zovemu_free(log);
            return text;
        };
        const auto watch = [&](ZovPrintRunInput input) {
            input.pageReady = [&](const QStringList &jobIds) {
                calls << QStringLiteral("ready ") + jobIds.join(QLatin1Char(','));
                return ready;
            };
            input.pageSending = [&](const QStringList &jobIds, const QString &serial, const PageFate::Count &) {
                const QString log = commands();
                calls << QStringLiteral("sending %1 to %2, planes sent: %3, start sent: %4")
                             .arg(jobIds.join(QLatin1Char(',')), serial)
                             .arg(log.contains(QLatin1String("IMAGE CPLANE")))
                             .arg(log.contains(QLatin1String("CNTRL START")));
                return mayStart;
            };
            input.pageSent = [&](const QStringList &jobIds) {
                calls << QStringLiteral("sent ") + jobIds.join(QLatin1Char(','));
            };
            input.pageNotSent = [&](const QStringList &jobIds) {
                calls << QStringLiteral("not sent ") + jobIds.join(QLatin1Char(','));
            };
            input.pageHeld = [&](const QStringList &jobIds, const QString &serial, const PageFate::Count &) {
                calls << QStringLiteral("held %1 in %2").arg(jobIds.join(QLatin1Char(',')), serial);
            };
            input.pageUncertain = [&](const QStringList &jobIds, const QString &serial, const PageFate::Count &) {
                calls << QStringLiteral("uncertain %1 on %2").arg(jobIds.join(QLatin1Char(',')), serial);
            };
            return input;
        };
        const auto started = [&] { return commands().contains(QLatin1String("CNTRL START")); };

        const ZovPrintRunInput good = watch(makeInput({{"g", "A", E::VT330_DEF, E::CSP_6x8}}));
        // The transfer of a plane fails: nothing may have printed.
        QCOMPARE(zovemu_fail_command(printer, "IMAGE", "MPLANE", 1, ZOVEMU_AT_PAYLOAD, -1 /* I/O error */), 0);
        QVERIFY(zovInterface.Print(good).printedIds.isEmpty());
        QCOMPARE(calls, QStringList({"ready g"}));
        zovemu_clear_failures(0);
        // The command that makes it print fails after the announcement: it
        // may have reached the printer, so the page may have printed.
        QCOMPARE(zovemu_fail_command(printer, "CNTRL", "START", 1, ZOVEMU_AT_HEADER, -1 /* I/O error */), 0);
        zovemu_log_clear(printer);
        calls.clear();
        QVERIFY(zovInterface.Print(good).printedIds.isEmpty());
        QCOMPARE(calls, QStringList({"ready g",
                                     "sending g to A, planes sent: 1, start sent: 0", "uncertain g on A"}));
        zovemu_clear_failures(0);
        // Its planes wait in the printer, which gets nothing on top of them
        // until it drops them.
        calls.clear();
        QVERIFY(zovInterface.Print(good).printedIds.isEmpty());
        QVERIFY(calls.isEmpty());
        PrinterTest::Set(printer, "switched_off", 1);
        PrinterTest::Set(printer, "switched_off", 0);

        // Refused before it is made: nothing goes to the printer.
        ready = false;
        zovemu_log_clear(printer);
        zovemu_pages_clear(printer);
        calls.clear();
        QVERIFY(zovInterface.Print(good).printedIds.isEmpty());
        QCOMPARE(calls, QStringList({"ready g"}));
        QVERIFY2(!commands().contains(QLatin1String("IMAGE")), qPrintable(commands()));
        // Refused right before it prints, again and again for a moment: the
        // planes went, the START did not.
        ready = true;
        mayStart = false;
        calls.clear();
        const ZovPrintRunResult held = zovInterface.Print(good);
        QVERIFY(held.printedIds.isEmpty());
        QVERIFY(held.composeFailedIds.isEmpty());
        QVERIFY(held.notices.isEmpty());
        QStringList refused{QStringLiteral("ready g")};
        for (int attempt = 0; attempt < ZovInterface::s_startAttempts; ++attempt)
            refused << QStringLiteral("sending g to A, planes sent: 1, start sent: 0");
        refused << QStringLiteral("held g in A");
        QCOMPARE(calls, refused);
        QVERIFY(!started());
        PrinterTest::Set(printer, "switched_off", 1);
        PrinterTest::Set(printer, "switched_off", 0);
        mayStart = true;
        zovemu_log_clear(printer);
        calls.clear();
        QCOMPARE(zovInterface.Print(good).printedIds, QStringList{"g"});
        QCOMPARE(calls, QStringList({"ready g",
                                     "sending g to A, planes sent: 1, start sent: 0", "sent g"}));
        QVERIFY(started());

        const ZovPrintRunInput bad = watch(makeInput({{"bad", "A", E::VT330_DEF, E::CSP_6x8}}));
        QFile broken(bad.jobs.first().imagePath);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
        broken.close();
        calls.clear();
        QCOMPARE(zovInterface.Print(bad).composeFailedIds, QStringList{"bad"});
        QCOMPARE(calls, QStringList{"ready bad"});
    }

    // A page open on a printer is decided from one reading of it (written
    // off: its counter went back) that says it holds nothing, and may be a
    // misread: the planes of that page may still be there. The printer
    // then proves again that it holds nothing, idle, before it takes a
    // page: while it is at work its buffers tell nothing.
    void aPrinterWhosePageWasDecidedTakesNoPageUntilItReadsEmptyAgain()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        const int printer = ids.value("A");
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        QCOMPARE(zovInterface.Print(makeInput({{"g", "A", E::VT330_DEF, E::CSP_6x8}})).printedIds, QStringList{"g"});
        zovemu_finish_printing(printer);
        zovemu_printer_config config;
        QCOMPARE(zovemu_get_config(printer, &config), 0);
        const int counter = config.counter_life;
        QVERIFY(counter > 0);

        // A page whose counter went back since it was sent: written off.
        PageFate::OpenPage page;
        page.printerSerial = QStringLiteral("A");
        page.prints.insert(imagePath(QStringLiteral("open")), 1);
        page.jobIds = {QStringLiteral("open")};
        page.evidence.count = PageFate::Count{counter + 5, 1, 2};
        page.evidence.tries = 1;
        page.openMs = 60000;
        page.sinceStartMs = 60000;
        // Read holding nothing at this counter by the run before, too.
        page.nothingAt = counter;
        ZovPrintRunInput decide = makeInput({});
        decide.openPages.insert(QStringLiteral("A"), page);
        QList<PageFate::Verdict> verdicts;
        decide.pageDecided = [&verdicts](const QString &, const PageFate::Step &step, const PageFate::OpenPage &) {
            verdicts.append(step.verdict);
            return 0;
        };
        QVERIFY(zovInterface.Print(decide).printedIds.isEmpty());
        QCOMPARE(verdicts, QList<PageFate::Verdict>{PageFate::Unknown});

        // At work now, a buffer taken: the page's planes, or a print of
        // its own. No page goes on top.
        PrinterTest::Set(printer, "status", 1);
        PrinterTest::Set(printer, "free_buffers", 1);
        const ZovPrintRunInput next = makeInput({{"h", "A", E::VT330_DEF, E::CSP_6x8}});
        QVERIFY(zovInterface.Print(next).printedIds.isEmpty());
        // Idle with every buffer free: it takes the page.
        PrinterTest::Set(printer, "status", 0);
        PrinterTest::Set(printer, "free_buffers", 2);
        QCOMPARE(zovInterface.Print(next).printedIds, QStringList{"h"});
    }

    // START alone of an open page whose planes wait goes only once the
    // page's mark counts it: a START the mark does not count would leave a
    // start that finds the mark (after a stop) short of the tries that
    // went, and saying fewer than were made. Columns: whether the mark
    // could count it, and the STARTs the printer then gets.
    void aStartAloneGoesOnlyOnceItsMarkCountsIt_data()
    {
        QTest::addColumn<bool>("counted");
        QTest::addColumn<int>("starts");
        QTest::newRow("its mark counts it") << true << 1;
        QTest::newRow("its mark cannot be written") << false << 0;
    }

    void aStartAloneGoesOnlyOnceItsMarkCountsIt()
    {
        QFETCH(bool, counted);
        QFETCH(int, starts);
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        const int printer = ids.value("A");
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        // Idle, its page's planes in it (a buffer taken), long after its
        // START: START alone is due.
        PrinterTest::Set(printer, "free_buffers", 1);
        zovemu_printer_config config;
        QCOMPARE(zovemu_get_config(printer, &config), 0);
        PageFate::OpenPage page;
        page.printerSerial = QStringLiteral("A");
        page.prints.insert(imagePath(QStringLiteral("held")), 1);
        page.jobIds = {QStringLiteral("held")};
        page.evidence.count = PageFate::Count{config.counter_life, 1, 2};
        page.evidence.tries = 1;
        page.openMs = 60000;
        page.sinceStartMs = 60000;
        page.planesReadings = 2;
        page.planesForMs = 60000;
        ZovPrintRunInput input = makeInput({});
        input.openPages.insert(QStringLiteral("A"), page);
        int restarting = 0;
        int restarted = 0;
        input.pageRestarting = [&](const QString &) {
            ++restarting;
            return counted;
        };
        input.pageRestarted = [&](const QString &, int) { ++restarted; };
        zovemu_log_clear(0);
        QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        QCOMPARE(restarting, 1);
        int sent = 0;
        for (int i = 0; i < zovemu_log_count(printer); ++i) {
            zovemu_log_entry entry;
            QCOMPARE(zovemu_log_get(printer, i, &entry), 0);
            sent += entry.kind == ZOVEMU_LOG_COMMAND && qstrcmp(entry.command, "CNTRL") == 0
                    && qstrcmp(entry.parameter, "START") == 0;
        }
        QCOMPARE(sent, starts);
        QCOMPARE(restarted, starts);
    }

    // A printer with no page open is blocked for planes no START followed
    // only once readings in a row have shown them for as long as a START
    // may take to show. Two replies that read a buffer taken, with a time
    // of no reading longer than that between, or an unreadable reply, are
    // no such row: either may be a misread, and a printer said to hold a
    // page that holds none is switched off and on for nothing.
    void planesReadWithAGapAreNoRow_data()
    {
        QTest::addColumn<bool>("unreadBetween");
        QTest::newRow("no reading for longer than a START may take to show") << false;
        QTest::newRow("an unreadable reply between") << true;
    }
    void planesReadWithAGapAreNoRow()
    {
        QFETCH(bool, unreadBetween);
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        const int printer = ids.value("A");
        PrinterTest::Set(printer, "free_buffers", 1);
        ClockedInterface zovInterface;
        zovInterface.Init();
        zovInterface.SetPageSpacing(0);
        const qint64 showMs = zovInterface.OpenPageTiming().showMs;
        QStringList blocks;
        ZovPrintRunInput input = makeInput({{"p", "A", E::VT330_DEF, E::CSP_6x8}});
        input.pageBlocked = [&blocks](const QString &serial, const PageFate::Blocked &, PageFate::BlockReason why,
                                      const QStringList &) {
            blocks << QStringLiteral("%1:%2").arg(serial).arg(why);
        };
        zovInterface.now = 100000;
        QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        if (unreadBetween) {
            // Read every showMs / 2, one reply unreadable.
            PrinterTest::Set(printer, "status", ZOV_CORE_STATUS_UNREADABLE);
            zovInterface.now += showMs / 2;
            QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
            PrinterTest::Set(printer, "status", ZOV_CORE_STATUS_IDLE);
            zovInterface.now += showMs / 2 + 1;
        } else {
            zovInterface.now += 2 * showMs + 1;
        }
        // Read so again: the row starts over.
        QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        QCOMPARE(blocks, QStringList());
        // Readings in a row, each within that time of the one before, for
        // that long: the printer is blocked.
        for (qint64 step = showMs / 2; blocks.isEmpty() && step <= 2 * showMs; step += showMs / 2) {
            zovInterface.now += showMs / 2;
            QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        }
        QCOMPARE(blocks, QStringList{QStringLiteral("A:%1").arg(PageFate::PlanesFound)});
        QCOMPARE(zovemu_page_count(printer), 0);
    }

    // Readings in a row of every buffer free, owed before a printer not
    // known to hold nothing takes a page, are ended by a reading that
    // shows a buffer taken: also one of a run that decides nothing else
    // because the counter moved by a print of its own, and one between
    // runs (a printer query). A misread of every buffer free before it and
    // another after it are no row, and a page sent then goes on top of the
    // planes the printer holds. Column: whether the reading between is
    // one between runs (else a run's, its counter moved).
    void aBufferTakenEndsTheRowOfEveryBufferFree_data()
    {
        QTest::addColumn<bool>("betweenRuns");
        QTest::newRow("a run's reading, its counter moved by a print of its own") << false;
        QTest::newRow("a reading between runs") << true;
    }
    void aBufferTakenEndsTheRowOfEveryBufferFree()
    {
        QFETCH(bool, betweenRuns);
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        const int printer = ids.value("A");
        PrinterTest::Set(printer, "counter_life", 100);
        ClockedInterface zovInterface;
        zovInterface.Init();
        zovInterface.SetPageSpacing(0);
        const qint64 showMs = zovInterface.OpenPageTiming().showMs;
        ZovPrintRunInput input = makeInput({{"p", "A", E::VT330_DEF, E::CSP_6x8}});
        bool takenBetween = false;
        input.bufferTakenBetweenRuns = [&takenBetween](const QString &serial) {
            const bool taken = takenBetween && serial == QLatin1String("A");
            takenBetween = false;
            return taken;
        };
        PrinterTest::LogCapture log;
        // Read every buffer free (a misread: it holds planes).
        zovInterface.now = 100000;
        QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        if (betweenRuns) {
            // Read truly between runs: planes held.
            takenBetween = true;
        } else {
            // Read truly by a run: planes held, its counter moved by a
            // print of its own.
            PrinterTest::Set(printer, "free_buffers", 1);
            PrinterTest::Set(printer, "counter_life", 101);
            zovInterface.now += showMs / 2;
            QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
            QCOMPARE(PrinterTest::LogCapture::Count(QStringLiteral("WAIT: COUNTER MOVED BY A PRINT NOT SENT HERE")), 1);
            PrinterTest::Set(printer, "free_buffers", 2);
        }
        // Read every buffer free again, longer than a START may take to
        // show after the first: a row starts over, and no page goes.
        zovInterface.now = 100000 + showMs + 1;
        QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        QCOMPARE(zovemu_page_count(printer), 0);
        // Read so for that long: the page goes.
        zovInterface.now += showMs;
        QCOMPARE(zovInterface.Print(input).printedIds, QStringList{"p"});
    }

    // A printer released while the list of blocked printers without it
    // could not be written takes no page until that list holds: a stop
    // meanwhile finds it blocked at its block's counter, which a page would
    // move. Its jobs wait, or go to another printer.
    void aPrinterWhoseReleaseIsNotWrittenTakesNoPage()
    {
        zovemu_reset();
        const QHash<QString, int> ids = addPrinters({{"VT330", "A", "MT00310"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        zovInterface.SetPageSpacing(0);
        bool unwritten = true;
        ZovPrintRunInput input = makeInput({{"r", "A", E::VT330_DEF, E::CSP_6x8}});
        input.releaseUnwritten = [&unwritten](const QString &serial) {
            return unwritten && serial == QLatin1String("A");
        };
        QVERIFY(zovInterface.Print(input).printedIds.isEmpty());
        QCOMPARE(zovemu_page_count(ids.value("A")), 0);
        unwritten = false;
        QCOMPARE(zovInterface.Print(input).printedIds, QStringList{"r"});
    }

    void jobsOfLiveObjects()
    {
        zovemu_reset();
        addPrinters({{"VT330", "A", "MT00310"}});
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        const ZovPrintRunInput input = makeInput({{"live", "A", E::VT330_DEF, E::CSP_6x8}});
        zovInterface.SetProgramFolder(input.appDirectory);
        ZovPrintJob job(QStringLiteral("live"));
        job.SetPrinterSerialNumber(QStringLiteral("A"));
        job.SetPrinterModel(E::VT330_DEF);
        job.SetMedia(E::CSP_6x8);
        job.SetImagePath(input.jobs.first().imagePath);
        QCOMPARE(zovInterface.Print(QList<ZovPrintJob *>{&job}), QList<QString>{"live"});
    }

    void firmwareUpdate()
    {
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT450", "FW1", "MT00510");
        zovemu_set(printer, "next_firmware", "VT450 1.20");
        PrinterTest::Set(printer, "restart_status", 1000);
        PrinterTest::Set(printer, "restart_status_polls", 2);
        utilx_set_sleep_hook(recordSleep);
        {
            QMutexLocker locker(&s_sleepMutex);
            s_sleeps.clear();
        }
        const QString firmware = m_dir.filePath(QStringLiteral("fw.bin"));
        QFile file(firmware);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray image(70000, '\x5a');
        file.write(image);
        file.close();
        const QString table1 = m_dir.filePath(QStringLiteral("table_one.cwd"));
        const QString table2 = m_dir.filePath(QStringLiteral("table_two.cwd"));
        for (const QString &p : {table1, table2}) {
            QFile t(p);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("colour table");
        }

        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);
        // The waits of the update go to the hook (recorded below), not to the clock.
        QVERIFY(zovInterface.UpdateFirmware(QStringLiteral("FW1"), firmware, {table1, table2}));
        QCOMPARE(zovemu_flash_count(printer), 1);
        const unsigned char *bytes = nullptr;
        size_t length = 0;
        QCOMPARE(zovemu_firmware_image(printer, &bytes, &length), 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), int(length)), image);
        {
            QMutexLocker locker(&s_sleepMutex);
            QVERIFY(s_sleeps.size() >= 3);
            QCOMPARE(s_sleeps.at(0), 10000);
            QCOMPARE(s_sleeps.at(1), 6000);
            QCOMPARE(s_sleeps.at(2), 2000);
        }
        const QString log = PrinterTest::CommandLog(printer);
        QVERIFY(log.contains(QStringLiteral("TBL_CL")));
        QVERIFY(log.indexOf(QStringLiteral("TBL_WT Version 13 table_one.cwd"))
                < log.indexOf(QStringLiteral("TBL_WT Version 13 table_two.cwd")));
        QCOMPARE(log.count(QStringLiteral("TBL_WT CTRLD_UPDATE_KB")), 2);
        QCOMPARE(zovemu_open_handles(0), 0);

        // The printer answers with its new firmware.
        const QList<ZovPrinterRecord> records = zovInterface.QueryPrinters(E::Inches);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first().firmware, QStringLiteral("VT450 1.20"));
    }

    void firmwareUpdateFailures()
    {
        zovemu_reset();
        const int printer = PrinterTest::AddPrinter("VT330", "FW2", "MT00310");
        utilx_set_sleep_hook(recordSleep);
        const QString firmware = m_dir.filePath(QStringLiteral("fw2.bin"));
        QFile file(firmware);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("firmware");
        file.close();
        const QString table = m_dir.filePath(QStringLiteral("present.cwd"));
        QFile t(table);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("tbl");
        t.close();
        ZovInterface zovInterface;
        zovInterface.Init();
        oneRunTellsWhatPrintersHold(zovInterface);

        // Not connected, or a serial that differs only in case: nothing sent.
        QVERIFY(!zovInterface.UpdateFirmware(QStringLiteral("NOPE"), firmware, {}));
        QVERIFY(!zovInterface.UpdateFirmware(QStringLiteral("fw2"), firmware, {}));
        // Unreadable firmware file: nothing sent.
        QVERIFY(!zovInterface.UpdateFirmware(QStringLiteral("FW2"), m_dir.filePath(QStringLiteral("none.bin")), {}));
        QCOMPARE(zovemu_flash_count(printer), 0);
        QVERIFY(!PrinterTest::CommandLog(printer).contains(QStringLiteral("FW_UPD")));

        // No colour files: no clearing.
        QVERIFY(zovInterface.UpdateFirmware(QStringLiteral("FW2"), firmware, {}));
        QVERIFY(!PrinterTest::CommandLog(printer).contains(QStringLiteral("TBL_CL")));
        // The second colour file missing: what came before is sent, false.
        zovemu_log_clear(printer);
        QVERIFY(!zovInterface.UpdateFirmware(QStringLiteral("FW2"), firmware,
                                             {table, m_dir.filePath(QStringLiteral("missing.cwd"))}));
        const QString log = PrinterTest::CommandLog(printer);
        QVERIFY(log.contains(QStringLiteral("FW_UPD FLASH_PROGRAM")));
        QVERIFY(log.contains(QStringLiteral("TBL_CL")));
        QCOMPARE(log.count(QStringLiteral("TBL_WT Version")), 1);
        QCOMPARE(zovemu_flash_count(printer), 2);
        QCOMPARE(zovemu_open_handles(0), 0);
    }

    void mutexIsTheProcessWideOne()
    {
        ZovInterface a;
        ZovInterface b;
        QVERIFY(a.GetMutex() != nullptr);
        QCOMPARE(a.GetMutex(), b.GetMutex());
        QVERIFY(!a.IsBusy());
        QVERIFY(a.WaitForIdle(0));
    }
};

int main(int argc, char **argv)
{
    LMApplication app(argc, argv);
    TestZovInterface test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_zovinterface.moc"
