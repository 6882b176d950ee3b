// Walks sequences of printer events through the station's own decisions:
// the print queue's runs (ZovPrintQueue, its job moves and result), the
// print run's phases (ZovInterface::Print) and PageFate, with the printers
// and the clock of a model. Only what a run reads from and sends to a
// printer is the model's (ZovInterface's snapshot, START and page seams);
// records and the blocked printers' file are real files. After every step
// it checks that no planes went on top of planes and no photo printed
// twice; at the end, after both printers are switched off and on and
// enough time has passed, that every photo printed once or was written off
// with its copy and an event that says so, that no printer is still
// blocked, and that no event about a photo was said twice.
//
// ZOV_WALK_SEQUENCES sets how many sequences are walked, ZOV_WALK_SEED the
// seed, ZOV_WALK_SHOW how many broken sequences are printed. The sequences
// are walked by a few copies of this program at once, each taking every
// k-th of them (ZOV_WALK_SLICE "i/k"; ZOV_WALK_SLICES sets k, 1 walks them
// all here); their counts are added up.

#include "DurableFile.h"
#include "Mapper.h"
#include "PageFate.h"
#include "PreparedFileRecord.h"
#include "ZovInterface.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"

#include "listx.h"
#include "stringx.h"
#include "zov_core.h"
#include "zov_message.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>
#include <vector>

namespace {

// The model's clock, in ms.
qint64 g_now = 0;

// The events of a walk.
enum Event {
    Quiet,           // nothing happens but time
    StartsLost,      // from now on, STARTs do not arrive (their transfers fail)
    StartsLate,      // from now on, STARTs show 4 s late (within the time allowed)
    StartsVeryLate,  // from now on, STARTs show 6 s late (beyond it)
    StartFailsTook,  // the next START's transfer fails, and the printer took it
    StartFailsLost,  // the next START's transfer fails, and the printer did not take it
    StartsArrive,    // STARTs arrive again
    OwnPrint,        // the printer prints something of its own
    Unplugged,       // the cable is pulled (the printer keeps what it holds)
    PluggedIn,
    SwitchedOffOn,   // the printer drops what it holds and comes back empty
    ReadsOneMore,    // its next free-buffer reading is one above all it has (a misread reply)
    ReadsOneLess,    // its next free-buffer reading is one below its real count
    Killed,          // the station is killed between runs and started again
    KilledAtPlanes,  // killed with the next page's planes in the printer, before its mark
    KilledAtStart,   // killed right after the next page reached the printer, before its count
    MarkFails,       // the marks of this step's runs cannot be written
    CountFails,      // the counts of this step's runs cannot be written
    BlockedFileFails, // the writes of the blocked printers' file fail in this step's runs
    JobMoved,        // a waiting job is moved to the other printer
    LongAbsence,     // more time passes than a page waits for its printer
    EventCount
};

const char *const s_eventNames[] = {
    "quiet", "starts-lost", "starts-late-4s", "starts-late-6s", "start-fails-took", "start-fails-lost",
    "starts-arrive", "own-print", "unplugged", "plugged-in", "switched-off-on", "reads-one-more", "reads-one-less", "killed",
    "killed-at-planes", "killed-at-start", "mark-fails", "count-fails", "blocked-file-fails", "job-moved",
    "long-absence",
};

// The station killed at a point of a run.
struct StationKilled
{
};

constexpr int s_buffers = 2;
const QString s_printers[] = {QStringLiteral("W1"), QStringLiteral("W2")};
constexpr qint64 s_giveUpMs = 10 * 60 * 1000;

// A printer as the model has it: pages hold a buffer from their planes
// until they print; a START shows at once or later, and the page prints
// (the counter grows by its prints) when it shows.
struct Printer
{
    QString serial;
    bool connected = true;
    int counter = 5000;
    struct Page
    {
        QStringList files;
        bool started = false;
        qint64 showsAt = 0;
        // STARTs that went to the printer while this was its oldest page
        // without one (lost ones too).
        int starts = 0;
    };
    QList<Page> pages;
    int misreads = 0; // the next reading: 1 one above all it has, -1 one below its real count
    enum StartMode { Arrives, Lost, Late, VeryLate } mode = Arrives;
    // The next START's transfer fails: 1 the printer took it, 2 it did not.
    int nextStartFails = 0;

    void printShown(QHash<QString, int> &printed)
    {
        for (auto it = pages.begin(); it != pages.end();) {
            if (it->started && it->showsAt <= g_now) {
                counter += int(it->files.size());
                for (const QString &file : std::as_const(it->files))
                    ++printed[QFileInfo(file).fileName()];
                it = pages.erase(it);
            } else {
                ++it;
            }
        }
    }
    bool holdsPlanes() const
    {
        for (const Page &page : pages) {
            if (!page.started)
                return true;
        }
        return false;
    }
    // A START reaches the oldest page that had none; the transfer's state.
    int start(QHash<QString, int> &printed)
    {
        if (!connected)
            return ZOV_CORE_STATE_ERROR;
        // A START whose transfer went through arrives (what the station
        // assumes of a printer); a lost one is one whose transfer failed.
        const int fails = nextStartFails ? nextStartFails : mode == Lost ? 2 : 0;
        nextStartFails = 0;
        const bool takes = fails != 2;
        for (Page &page : pages) {
            if (!page.started) {
                ++page.starts;
                break;
            }
        }
        if (takes) {
            for (Page &page : pages) {
                if (!page.started) {
                    page.started = true;
                    page.showsAt = g_now + (mode == Late ? 4000 : mode == VeryLate ? 6000 : 0);
                    break;
                }
            }
            printShown(printed);
        }
        return fails ? ZOV_CORE_STATE_UNCERTAIN : ZOV_CORE_STATE_SENT;
    }
    int freeBuffersRead()
    {
        const int free = misreads > 0 ? s_buffers + 1 : qMax(0, s_buffers - int(pages.size()) + misreads);
        misreads = 0;
        return free;
    }
};

// What one walk has: the printers, the photos' prints, the events said.
struct World
{
    Printer printers[2];
    QHash<QString, int> printed; // by photo name
    QStringList events;
    // Pages sent of each photo (by name), and with each event the pages
    // sent by then of every photo: one text said twice with no page of its
    // photo sent between is said twice about one page.
    QHash<QString, int> pagesSent;
    QList<QHash<QString, int>> sentByEvent;

    QStringList broken;          // the rules broken, as they were found
    // Printers said to get no new page in the run under way.
    QStringList saidBlocked;
    // Failures armed for the next run.
    bool markFails = false;
    bool countFails = false;
    bool blockedFileFails = false;
    enum KillPoint { NoKill, AtPlanes, AtStart } kill = NoKill;
    // Within a page: its mark written (the count's write comes next).
    bool inPage = false;
    bool afterStart = false;

    Printer *printer(const QString &serial)
    {
        for (Printer &p : printers) {
            if (p.serial == serial)
                return &p;
        }
        return nullptr;
    }
    void advance()
    {
        for (Printer &p : printers)
            p.printShown(printed);
    }
};

World *g_world = nullptr;
// The station's queue now (a start makes another).
ZovPrintQueue *g_queue = nullptr;

bool g_verbose = false;

// What an event says of a printer must hold when it is said: a page whose
// command to print did not reach it is there without START, after as many
// tries as it says; a printer said to get no new page is blocked.
void checkEvent(const QString &text)
{
    static const QRegularExpression startsLost(
        QStringLiteral("^The command to print the file (.+) did not reach printer (\\S+) after (\\d+) tries"));
    static const QRegularExpression switchIt(QStringLiteral("(?:Switch|Should) printer (\\S+) "));
    const QRegularExpressionMatch lost = startsLost.match(text);
    if (lost.hasMatch()) {
        Printer *p = g_world->printer(lost.captured(2));
        for (const QString &name : lost.captured(1).split(QStringLiteral(", "))) {
            const Printer::Page *page = nullptr;
            for (const Printer::Page &candidate : std::as_const(p->pages)) {
                for (const QString &file : candidate.files)
                    page = QFileInfo(file).fileName() == name ? &candidate : page;
            }
            if (!page || page->started)
                g_world->broken << QStringLiteral("%1 said not to have reached %2, which had its START")
                                       .arg(name, p->serial);
            else if (page->starts != lost.captured(3).toInt())
                g_world->broken << QStringLiteral("said %1 tries where %2 were made").arg(lost.captured(3)).arg(page->starts);
        }
    }
    // Said not to have printed: it has not, by then.
    if (text.contains(QLatin1String("did not print"))) {
        for (auto it = g_world->printed.cbegin(); it != g_world->printed.cend(); ++it) {
            if (it.value() > 0 && text.contains(it.key()))
                g_world->broken << QStringLiteral("%1 said not to have printed, after it printed").arg(it.key());
        }
    }
    // Said before the list that makes the block known is written: blocked
    // once the run that said it is over.
    const QRegularExpressionMatch blocked = switchIt.match(text);
    if (text.contains(QLatin1String("gets no new page")) && blocked.hasMatch())
        g_world->saidBlocked << blocked.captured(1).remove(QLatin1Char(':'));
}

void eventsOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (g_verbose)
        std::fprintf(stderr, "%lld %s\n", g_now, qPrintable(message));
    if (type == QtWarningMsg && message.startsWith(QLatin1String("EVTREG_")) && g_world) {
        g_world->events.append(message.mid(8));
        g_world->sentByEvent.append(g_world->pagesSent);
        checkEvent(message.mid(8));
    }
}

// The station's printer interface over the model's printers.
class ModelInterface : public ZovInterface
{
public:
    qint64 ClockMs() const override { return g_now; }

protected:
    QList<zov_message_printer_t *> readPrinterSnapshots(listx_t **) override
    {
        g_world->advance();
        QList<zov_message_printer_t *> list;
        for (Printer &p : g_world->printers) {
            if (!p.connected)
                continue;
            zov_message_printer_t *r = zov_message_printer_create();
            r->model = stringx_create("VT15");
            r->serial_number = stringx_create(p.serial.toUtf8().constData());
            r->firmware_version = stringx_create("1.30");
            r->installed_media = stringx_create("6x4");
            r->sizes_offered = listx_create();
            listx_push_back(r->sizes_offered, stringx_create("6x4"));
            r->status = ZOV_CORE_STATUS_IDLE;
            r->free_buffers = p.freeBuffersRead();
            r->counter_life = p.counter;
            r->media_quantity = 300;
            list.append(r);
        }
        return list;
    }
    void sendStart(zov_message_printer_t *printer, int *state) override
    {
        Printer *p = g_world->printer(QString::fromUtf8(printer->serial_number));
        *state = p ? p->start(g_world->printed) : ZOV_CORE_STATE_ERROR;
    }
    void pauseMs(int) override {}
    bool printInternal(const QList<zov_message_printer_t *> &, QList<zov_core_print_rule_t *> *candidates,
                       const PageValues &, PageOutcome *outcome,
                       const std::function<bool(const QString &)> &beforeSend) override
    {
        zov_core_print_rule_t *first = candidates->first();
        const int n = int(candidates->size());
        zov_core_get_multicut_code(first->model, first->print_size, first->duplex, n, 0, &first->multicut_code);
        outcome->composed = true;
        outcome->code = 0;
        outcome->state = ZOV_CORE_STATE_ERROR;
        Printer *p = g_world->printer(QString::fromUtf8(first->serial_number));
        if (!p || !p->connected)
            return false;
        if (p->pages.size() >= s_buffers) {
            outcome->state = ZOV_CORE_STATE_WAIT;
            return false;
        }
        if (p->holdsPlanes())
            g_world->broken << QStringLiteral("planes sent on top of planes to %1").arg(p->serial);
        Printer::Page page;
        for (const zov_core_print_rule_t *rule : std::as_const(*candidates)) {
            page.files << QString::fromUtf8(rule->image_path);
            ++g_world->pagesSent[QFileInfo(page.files.last()).fileName()];
        }
        ++g_world->pagesSent[p->serial];
        p->pages.append(page);
        if (g_world->kill == World::AtPlanes)
            throw StationKilled();
        g_world->inPage = true;
        const bool marked = !beforeSend || checkBeforeStart(beforeSend, p->serial);
        g_world->inPage = false;
        if (!marked) {
            outcome->state = ZOV_CORE_STATE_HELD;
            return false;
        }
        g_world->afterStart = true;
        outcome->state = p->start(g_world->printed);
        return outcome->state == ZOV_CORE_STATE_SENT;
    }
};

// The print queue, its run made on this thread with the model's clock.
class WalkQueue : public ZovPrintQueue
{
public:
    WalkQueue(const QString &folder, ModelInterface *printerInterface)
        : ZovPrintQueue(nullptr, nullptr)
    {
        m_printWatcher.disconnect(this);
        m_fate->SetClock([] { return g_now; });
        SetInterface(printerInterface);
        KeepBlockedPrintersIn(folder);
    }
    void RunOnce()
    {
        ZovPrintRunInput input;
        ZovInterface *printerInterface = nullptr;
        if (!prepareRun(&input, &printerInterface))
            return;
        g_world->afterStart = false;
        const ZovPrintRunResult result = printerInterface->Print(input);
        g_world->afterStart = false;
        handleResult(result);
    }
    std::shared_ptr<PageFate> Fate() const { return m_fate; }
};

struct Station
{
    std::unique_ptr<ModelInterface> printerInterface;
    std::unique_ptr<WalkQueue> queue;
    int nextJob = 0;
};

} // namespace

class TestPageFateWalk : public QObject
{
    Q_OBJECT

private:
    // In memory where the system has such a folder: every step writes.
    QTemporaryDir m_base{QFileInfo(QStringLiteral("/dev/shm")).isDir() ? QStringLiteral("/dev/shm/zov-walk-XXXXXX")
                                                                        : QDir::tempPath() + QStringLiteral("/zov-walk-XXXXXX")};
    QString m_queue;
    QString m_txt;
    QStringList m_photos;

    ZovPrintJob *job(Station &station, const QString &file, const QString &serial)
    {
        auto *j = new ZovPrintJob(QStringLiteral("job%1").arg(++station.nextJob));
        j->SetImagePath(file);
        j->SetPrinterSerialNumber(serial);
        j->SetPrinterModel(ZovEnums::KC);
        j->SetMedia(ZovEnums::CSP_6x4);
        j->SetOriginalMedia(ZovEnums::CSP_6x4);
        return j;
    }
    // A start: the interface and queue anew, a job for each print a file
    // still owes (on the first printer), the blocked printers read back.
    void start(Station &station)
    {
        const QHash<QString, PageFate::Blocked> knew =
            station.queue ? station.queue->Fate()->BlockedPrinters() : QHash<QString, PageFate::Blocked>();
        station.queue.reset();
        station.printerInterface = std::make_unique<ModelInterface>();
        station.printerInterface->SetOpenPageTimes(60000, s_giveUpMs);
        station.queue = std::make_unique<WalkQueue>(m_txt, station.printerInterface.get());
        g_queue = station.queue.get();
        ++g_world->pagesSent[QStringLiteral("starts")];
        for (auto it = knew.cbegin(); it != knew.cend(); ++it) {
            if (!station.queue->IsPrinterBlocked(it.key()))
                ++g_world->pagesSent[QStringLiteral("blocks lost")];
        }
        for (const QString &photo : std::as_const(m_photos)) {
            const QString file = m_queue + QLatin1Char('/') + photo;
            if (!QFile::exists(file))
                continue;
            // As the station's start does with a mark that has no counter
            // (LMApplication::settleSentPage): the page may have printed,
            // its copy is kept and said, and it counts as printed.
            const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
            if (sending.IsSet() && !sending.HasCounter()) {
                const QString kept = ZovPrintQueue::PutInPrintedFolder(file, true);
                if (!kept.isEmpty()) {
                    g_world->events << QStringLiteral("The print file %1 was on its way to printer %2 when the station "
                                                      "stopped and may have printed")
                                           .arg(photo, sending.printerSerial);
                    g_world->sentByEvent.append(g_world->pagesSent);
                    PreparedFileRecord::CountPrinted(file, sending.prints);
                }
            }
            for (int i = PreparedFileRecord::PrintsLeft(file); i > 0; --i)
                station.queue->AddJob(job(station, file, s_printers[0]));
        }
    }
    bool queuePhoto(Station &station, const QString &photo)
    {
        QFile file(m_queue + QLatin1Char('/') + photo);
        if (!file.open(QIODevice::WriteOnly) || file.write("photo") != 5)
            return false;
        file.close();
        if (!PreparedFileRecord::SetPrintsLeft(file.fileName(), 1))
            return false;
        station.queue->AddJob(job(station, file.fileName(), s_printers[0]));
        return true;
    }
    void round(Station &station)
    {
        g_now += 3000;
        g_world->advance();
        station.queue->RunOnce();
        for (const QString &serial : std::as_const(g_world->saidBlocked)) {
            if (!station.queue->IsPrinterBlocked(serial))
                g_world->broken << QStringLiteral("said to get no new page, %1 is not blocked").arg(serial);
        }
        g_world->saidBlocked.clear();
        // The printer query between runs.
        for (Printer &p : g_world->printers) {
            if (!p.connected)
                continue;
            station.queue->ReviewBlockedPrinter(
                p.serial, PageFate::Reading(QStringLiteral("VT15"), true, true, p.counter, p.freeBuffersRead()));
        }
    }
    void checkStep()
    {
        for (auto it = g_world->printed.cbegin(); it != g_world->printed.cend(); ++it) {
            if (it.value() > 1)
                g_world->broken << QStringLiteral("%1 printed %2 times").arg(it.key()).arg(it.value());
        }
    }
    void apply(Station &station, Event event)
    {
        Printer &a = g_world->printers[0];
        switch (event) {
        case Quiet:
        case EventCount:
            break;
        case StartsLost:
            a.mode = Printer::Lost;
            break;
        case StartsLate:
            a.mode = Printer::Late;
            break;
        case StartsVeryLate:
            a.mode = Printer::VeryLate;
            break;
        case StartFailsTook:
            a.nextStartFails = 1;
            break;
        case StartFailsLost:
            a.nextStartFails = 2;
            break;
        case StartsArrive:
            a.mode = Printer::Arrives;
            break;
        case OwnPrint:
            if (a.connected)
                ++a.counter;
            break;
        case Unplugged:
            a.connected = false;
            break;
        case PluggedIn:
            a.connected = true;
            break;
        case SwitchedOffOn:
            switchOffOn(a);
            break;
        case ReadsOneMore:
            a.misreads = 1;
            break;
        case ReadsOneLess:
            a.misreads = -1;
            break;
        case Killed:
            start(station);
            break;
        case KilledAtPlanes:
            g_world->kill = World::AtPlanes;
            break;
        case KilledAtStart:
            g_world->kill = World::AtStart;
            break;
        case MarkFails:
            g_world->markFails = true;
            break;
        case CountFails:
            g_world->countFails = true;
            break;
        case BlockedFileFails:
            g_world->blockedFileFails = true;
            break;
        case JobMoved: {
            const QList<ZovPrintJob *> jobs = station.queue->Jobs();
            for (ZovPrintJob *waiting : jobs) {
                if (waiting->PrinterSerialNumber() != s_printers[0])
                    continue;
                ZovPrintJob *moved = job(station, waiting->ImagePath(), s_printers[1]);
                if (!station.queue->ReplaceJob(waiting, moved))
                    delete moved;
                break;
            }
            break;
        }
        case LongAbsence:
            g_now += s_giveUpMs + 1000;
            break;
        }
    }
    static void switchOffOn(Printer &p)
    {
        // What had its START prints first; planes without one are dropped.
        for (Printer::Page &page : p.pages) {
            if (page.started)
                page.showsAt = 0;
        }
        p.printShown(g_world->printed);
        p.pages.clear();
        p.connected = true;
        p.mode = Printer::Arrives;
        p.nextStartFails = 0;
    }
    // One step: the event, then two runs (each after 3 s, each followed by
    // a printer query). A kill armed for a page ends the station there.
    void step(Station &station, Event event)
    {
        apply(station, event);
        for (int r = 0; r < 2; ++r) {
            try {
                round(station);
            } catch (const StationKilled &) {
                g_world->kill = World::NoKill;
                g_world->saidBlocked.clear();
                start(station);
            }
            checkStep();
        }
        // A failure lasts the step's two runs (a held page waits into the
        // next step).
        g_world->markFails = g_world->countFails = g_world->blockedFileFails = false;
    }
    void finish(Station &station)
    {
        g_world->kill = World::NoKill;
        g_world->markFails = g_world->countFails = g_world->blockedFileFails = false;
        for (Printer &p : g_world->printers) {
            p.misreads = 0;
            switchOffOn(p);
        }
        for (int r = 0; r < 8; ++r) {
            round(station);
            checkStep();
        }
        g_now += s_giveUpMs + 1000;
        for (int r = 0; r < 4; ++r) {
            round(station);
            checkStep();
        }
        const QStringList events = g_world->events;
        for (const QString &photo : std::as_const(m_photos)) {
            const int printed = g_world->printed.value(photo);
            if (printed == 1)
                continue;
            const QString stem = QFileInfo(photo).completeBaseName();
            const QStringList copies =
                QDir(m_queue + QStringLiteral("/printed")).entryList({stem + QStringLiteral("*")}, QDir::Files);
            bool said = false;
            for (const QString &text : events)
                said = said || (text.contains(photo) && text.contains(QLatin1String("may have printed")));
            if (printed == 0 && !(said && !copies.isEmpty()))
                g_world->broken << QStringLiteral("%1 never printed (written off: %2, copy kept: %3)")
                                       .arg(photo)
                                       .arg(said)
                                       .arg(!copies.isEmpty());
        }
        for (const Printer &p : g_world->printers) {
            if (station.queue->IsPrinterBlocked(p.serial))
                g_world->broken << QStringLiteral("printer %1 still blocked").arg(p.serial);
        }
        QSet<QString> seen;
        for (int i = 0; i < events.size(); ++i) {
            const QString &text = events.at(i);
            // About its photos, else about its printers: one said again
            // with no page of theirs sent between is said twice.
            QStringList about;
            for (const QString &photo : std::as_const(m_photos)) {
                if (text.contains(photo))
                    about << photo;
            }
            for (int k = 0; about.isEmpty() && k < 2; ++k) {
                if (text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(s_printers[k]))))
                    about << s_printers[k];
            }
            const QHash<QString, int> sent = i < g_world->sentByEvent.size() ? g_world->sentByEvent.at(i)
                                                                              : QHash<QString, int>();
            // A start may say again what the one before knew only in
            // memory: why a printer's jobs wait, and a block whose file
            // could not be written.
            QString memory;
            if (text.startsWith(QLatin1String("Print waiting")) && !text.contains(QLatin1String("may still hold")))
                memory = QStringLiteral(" start %1").arg(sent.value(QStringLiteral("starts")));
            else if (about.size() == 1 && about.first().startsWith(QLatin1Char('W')))
                memory = QStringLiteral(" blocks lost %1").arg(sent.value(QStringLiteral("blocks lost")));
            for (const QString &photo : std::as_const(about)) {
                const QString key = QStringLiteral("%1 page %2%3 %4").arg(photo).arg(sent.value(photo)).arg(memory, text);
                if (seen.contains(key))
                    g_world->broken << QStringLiteral("said twice: %1").arg(text);
                seen.insert(key);
            }
        }
    }

    // Runs the walk in `slices` copies of this program at once and adds up
    // what each says.
    void walkInSlices(int slices)
    {
        std::vector<std::unique_ptr<QProcess>> copies;
        for (int i = 0; i < slices; ++i) {
            auto copy = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("ZOV_WALK_SLICE"), QStringLiteral("%1/%2").arg(i).arg(slices));
            copy->setProcessEnvironment(environment);
            copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copy->start(QCoreApplication::applicationFilePath(), {QStringLiteral("everySequenceKeepsTheRules")});
            QVERIFY(copy->waitForStarted(ZOV_TEST_HANG_MS));
            copies.push_back(std::move(copy));
        }
        const QRegularExpression total(QStringLiteral("^walked (\\d+) sequences, (\\d+) broke a rule$"),
                                       QRegularExpression::MultilineOption);
        const QRegularExpression kind(QStringLiteral("^  (\\d+) sequences: (.*)$"), QRegularExpression::MultilineOption);
        int walked = 0;
        int brokeRule = 0;
        QMap<QString, int> rules;
        for (auto &copy : copies) {
            QVERIFY2(copy->waitForFinished(4 * ZOV_TEST_HANG_MS), "a copy of the walk did not end");
            const QString said = QString::fromUtf8(copy->readAllStandardOutput());
            const QRegularExpressionMatch match = total.match(said);
            QVERIFY2(match.hasMatch(), qPrintable(said.right(2000)));
            walked += match.captured(1).toInt();
            brokeRule += match.captured(2).toInt();
            for (auto it = kind.globalMatch(said); it.hasNext();) {
                const QRegularExpressionMatch line = it.next();
                rules[line.captured(2)] += line.captured(1).toInt();
            }
        }
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            std::printf("  %d sequences: %s\n", it.value(), qPrintable(it.key()));
        std::printf("walked %d sequences, %d broke a rule\n", walked, brokeRule);
        std::fflush(stdout);
        QCOMPARE(brokeRule, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.isValid());
        Mapper::Initialize();
        // ZOV_WALK_VERBOSE: every line of the runs, with the model's time.
        g_verbose = qEnvironmentVariableIsSet("ZOV_WALK_VERBOSE");
        if (!g_verbose)
            QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    }

    void everySequenceKeepsTheRules()
    {
        if (!qEnvironmentVariableIsSet("ZOV_WALK_SLICE") && !qEnvironmentVariableIsSet("ZOV_WALK_ONLY")) {
            const int slices = qEnvironmentVariableIsSet("ZOV_WALK_SLICES")
                ? qMax(1, qEnvironmentVariableIntValue("ZOV_WALK_SLICES"))
                : qBound(1, QThread::idealThreadCount(), 4);
            if (slices > 1) {
                walkInSlices(slices);
                return;
            }
        }
        bool set = false;
        const int count = qEnvironmentVariableIntValue("ZOV_WALK_SEQUENCES", &set);
        const int sequences = set ? count : 100000;
        const int seed = qEnvironmentVariableIsSet("ZOV_WALK_SEED") ? qEnvironmentVariableIntValue("ZOV_WALK_SEED")
                                                                     : 4801;
        const int show = qEnvironmentVariableIsSet("ZOV_WALK_SHOW") ? qEnvironmentVariableIntValue("ZOV_WALK_SHOW") : 5;
        const int only = qEnvironmentVariableIsSet("ZOV_WALK_ONLY") ? qEnvironmentVariableIntValue("ZOV_WALK_ONLY") : -1;
        constexpr int length = 6;
        static_assert(length >= 5, "three photos come before steps 1, 3 and 5");
        std::mt19937 random(seed);
        // Quiet steps are as likely as any two other events together.
        std::uniform_int_distribution<int> pick(-1, EventCount - 1);
        DurableFile::s_refuseSeam = [](const QString &path) {
            if (!g_world)
                return false;
            if (path.endsWith(ZovPrintQueue::s_blockedPrintersFileName))
                return g_world->blockedFileFails;
            return (g_world->markFails && g_world->inPage) || (g_world->countFails && g_world->afterStart);
        };
        const auto previous = qInstallMessageHandler(eventsOnly);
        ZovInterface::s_pageSentHook = [] {
            if (g_world && g_world->kill == World::AtStart)
                throw StationKilled();
        };
        int brokeRule = 0;
        int shown = 0;
        QHash<QString, int> rules;
        // This copy's share: every k-th sequence from the i-th.
        int slice = 0;
        int slices = 1;
        const QStringList sliceText = qEnvironmentVariable("ZOV_WALK_SLICE").split(QLatin1Char('/'));
        if (sliceText.size() == 2) {
            slice = sliceText.at(0).toInt();
            slices = qMax(1, sliceText.at(1).toInt());
        }
        int walked = 0;
        for (int n = 0; n < sequences; ++n) {
            QList<Event> sequence;
            for (int i = 0; i < length; ++i) {
                const int e = pick(random);
                sequence << Event(e < 0 ? 0 : e);
            }
            // ZOV_WALK_ONLY: that sequence alone (with ZOV_WALK_VERBOSE, to see it).
            if ((only >= 0 && n != only) || n % slices != slice)
                continue;
            ++walked;
            const QString root = m_base.filePath(QString::number(n));
            m_queue = root + QStringLiteral("/queue");
            m_txt = root + QStringLiteral("/txt");
            QDir().mkpath(m_queue);
            m_photos = {QStringLiteral("a_4x6.jpg"), QStringLiteral("b_4x6.jpg"), QStringLiteral("c_4x6.jpg")};
            World world;
            world.printers[0].serial = s_printers[0];
            world.printers[1].serial = s_printers[1];
            g_world = &world;
            g_now = 1000000;
            {
                Station station;
                start(station);
                // The photos come one after the other: one before the
                // first step, one before the third, one before the fifth.
                for (int i = 0; i < length; ++i) {
                    if (i % 2 == 0)
                        QVERIFY(queuePhoto(station, m_photos.at(i / 2)));
                    step(station, sequence.at(i));
                }
                finish(station);
                station.queue.reset();
                g_queue = nullptr;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!world.broken.isEmpty()) {
                ++brokeRule;
                QStringList names;
                for (const Event event : std::as_const(sequence))
                    names << QLatin1String(s_eventNames[event]);
                QSet<QString> kinds;
                for (QString rule : std::as_const(world.broken)) {
                    rule.replace(QRegularExpression(QStringLiteral("[abc]_4x6\\.jpg")), QStringLiteral("<photo>"));
                    rule.replace(QRegularExpression(QStringLiteral("W[12]")), QStringLiteral("<printer>"));
                    rule.replace(QRegularExpression(QStringLiteral("\\d+ times")), QStringLiteral("<n> times"));
                    if (rule.startsWith(QLatin1String("said twice")))
                        rule = rule.left(72) + QStringLiteral("...");
                    kinds.insert(rule);
                }
                for (const QString &kind : std::as_const(kinds))
                    ++rules[kind];
                if (shown < show) {
                    ++shown;
                    qInstallMessageHandler(previous);
                    world.broken.removeDuplicates();
                    qWarning().noquote() << "sequence" << n << "broke a rule:" << names.join(QLatin1String(", ")) << "->"
                                         << world.broken.join(QLatin1String("; "));
                    qInstallMessageHandler(eventsOnly);
                }
            }
            g_world = nullptr;
            QDir(root).removeRecursively();
        }
        qInstallMessageHandler(previous);
        DurableFile::s_refuseSeam = nullptr;
        ZovInterface::s_pageSentHook = nullptr;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            std::printf("  %d sequences: %s\n", it.value(), qPrintable(it.key()));
        std::printf("walked %d sequences, %d broke a rule\n", walked, brokeRule);
        std::fflush(stdout);
        QCOMPARE(brokeRule, 0);
    }
};

QTEST_GUILESS_MAIN(TestPageFateWalk)

#include "tst_pagefate_walk.moc"
