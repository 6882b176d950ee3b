// Walks sequences of printer events through the station's own decisions:
// the print queue's runs (ZovPrintQueue, its job moves and result), the
// print run's phases (ZovInterface::Print), PageFate, and what a start does
// with the marks it finds (ZovPrintQueue::SettleFoundMark), with the
// printers and the clock of a model. Only what a run reads from and sends
// to a printer is the model's (ZovInterface's snapshot, START and page
// seams); records and the blocked printers' file are real files, and every
// event is the station's own.
//
// The model shares none of the station's guesses: a unit may have 1, 2 or
// 3 buffers under one model name (VT15, or VT450 at times); it prints for a while, reading "printing" or
// "standby" meanwhile, and counts a page when it starts or when it is done;
// its counter is unreadable at times; its free buffers are misread within
// range (one more, one fewer, "every buffer free" while it holds planes,
// more than it has); failures last several steps; the station is killed
// right before and right after its durable writes and its events, and is
// down while a printer is switched off and on.
//
// After every step it checks that no planes went on top of planes and no
// photo printed twice, and every event's claim against the model as it is
// said (a printer said to hold a page without START holds one, with as
// many STARTs made as said; one said to hold nothing holds none; a file
// said to have printed did, one said not to did not; a write-off's reason
// is so, and none comes after the printer proved the page unprinted: idle,
// holding nothing, its counter where the station last read it holding the
// page's planes or before them, read so twice in a row that no misread can
// explain and no stop or absence breaks, and what was read kept where a
// station could keep it: Truth::proved). After the steps, with every reading true
// again, a photo that waits must have an event that says why; at the end,
// after both printers are switched off and on and enough time has passed,
// every photo printed once or was written off with its copy and an event
// that says so, a photo proved unprinted printed once or was said not to
// have printed, a photo promised to print once did (or a new page of it
// went, judged as every page is), no printer is still blocked, and no
// event about a photo was said twice.
//
// The walk counts how often each decision (PageFate's Action, Verdict,
// Why, Admission, BlockReason, Release) and each kind of event was
// reached, prints that table, and fails when one was never reached.
//
// ZOV_WALK_SEQUENCES sets how many sequences are walked, ZOV_WALK_SEED the
// seed, ZOV_WALK_SHOW how many broken sequences are printed, ZOV_WALK_ONLY
// walks one alone (ZOV_WALK_VERBOSE: with every line of its runs).
// ZOV_WALK_UNITS=1 gives a share of the sequences a unit whose buffers
// differ from its model's figure (1 or 3). The sequences are walked by a
// few copies of this program at once, each taking every k-th of them
// (ZOV_WALK_SLICE "i/k"; ZOV_WALK_SLICES sets k, 1 walks them all here);
// their counts are added up.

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
#include <QHashSeed>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

// The model's clock, in ms.
qint64 g_now = 0;
// Every line of the runs, the model's readings and the steps printed.
bool g_verbose = false;
// The walk's queue folder now.
QString g_queueFolder;
// The station's queue now (a start makes another).
ZovPrintQueue *g_queue = nullptr;

// The photo (its file's name) whose record is at `path`, else "".
QString photoOfRecord(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    if (!PreparedFileRecord::IsRecordName(name) || QFileInfo(path).absolutePath() != QFileInfo(g_queueFolder).absoluteFilePath())
        return QString();
    return name.mid(1, name.size() - 6);
}

// The events of a walk. Each step has an event and a number drawn with it
// (its parameter: how long a failure lasts, which write a kill hits...).
enum Event {
    Quiet,           // nothing happens but time
    StartsLost,      // from now on, STARTs do not arrive (their transfers fail)
    StartsLate,      // from now on, STARTs show 4 s late (within the time allowed)
    StartsVeryLate,  // from now on, STARTs show 6 s late (beyond it)
    StartFailsTook,  // the next START's transfer fails, and the printer took it
    StartFailsLost,  // the next START's transfer fails, and the printer did not take it
    StartsArrive,    // STARTs arrive again
    PlanesFail,      // the next page's planes do not reach the printer (their transfer fails)
    OwnPrint,        // the printer prints something of its own
    Unplugged,       // the cable is pulled (the printer keeps what it holds)
    PluggedIn,
    SwitchedOffOn,   // the printer drops what it holds and comes back empty
    ReadsOneMore,    // its next free-buffer readings are one above the real count
    ReadsOneLess,    // one below it
    ReadsAllFree,    // "every buffer free", whatever it holds
    ReadsTooMany,    // more than it has (the value no unit reads)
    CounterUnread,   // its counter (or its whole reply) cannot be read, for a few steps
    ReadsStandby,    // its status reads "standby" for a few steps (it prints all the same)
    CounterBack,     // its counter goes back (a new main board)
    Killed,          // the station is killed between runs and started again
    KilledAtPlanes,  // killed with the next page's planes in the printer, before its mark
    KilledAtStart,   // killed right after the next page reached the printer, before its count
    KilledAtWrite,   // killed right before or right after one of the next durable writes
    KilledAtEvent,   // killed right after the next event (either kill: the first printer
                     // switched off and on while the station is down, at times)
    DownSwitched,    // the station stops, the printer is switched off and on (a print of
                     // its own first, at times), then the station starts
    MarkFails,       // the marks cannot be written, for a few steps
    CountFails,      // the records cannot be written but for the marks (counts, decisions), for a few steps
    BlockedFileFails, // the blocked printers' file cannot be written, for a few steps
    JobMoved,        // a waiting job is moved to the other printer
    LongAbsence,     // more time passes than a page waits for its printer
    EventCount
};

const char *const s_eventNames[] = {
    "quiet", "starts-lost", "starts-late-4s", "starts-late-6s", "start-fails-took", "start-fails-lost",
    "starts-arrive", "planes-fail", "own-print", "unplugged", "plugged-in", "switched-off-on", "reads-one-more",
    "reads-one-less", "reads-all-free", "reads-too-many", "counter-unread", "reads-standby", "counter-back",
    "killed", "killed-at-planes", "killed-at-start", "killed-at-write", "killed-at-event", "down-switched",
    "mark-fails", "count-fails", "blocked-file-fails", "job-moved", "long-absence",
};
static_assert(sizeof(s_eventNames) / sizeof(*s_eventNames) == EventCount, "a name for every event");

// The station killed at a point of a run.
struct StationKilled
{
};

const QString s_printers[] = {QStringLiteral("W1"), QStringLiteral("W2")};
constexpr qint64 s_giveUpMs = 10 * 60 * 1000;

// What a sequence's printers are.
struct Units
{
    // 0: the printer is not connected when the sequence begins.
    int buffers[2] = {2, 2};
    // Printers of the other model the walk has (VT450, else VT15).
    bool otherModel = false;
    // How long a page takes to print once its START shows (0: at once).
    qint64 printMs = 0;
    // The counter counts a page when it starts printing, else when done.
    bool countsAtStart = true;
};

// A printer as the model has it: pages hold a buffer from their planes
// until they are done; a START shows at once or later, and the page prints
// from then for printMs (the counter grows by its prints when it starts or
// when it is done, as the unit counts).
struct Printer
{
    QString serial;
    QByteArray model = "VT15";
    int buffers = 2;
    qint64 printMs = 0;
    bool countsAtStart = true;
    bool connected = true;
    qint64 awaySince = -1;
    int counter = 5000;
    struct Page
    {
        QStringList files;
        bool started = false;
        qint64 showsAt = 0;
        bool counted = false;
        // STARTs that went to the printer while this was its oldest page
        // without one (lost ones too).
        int starts = 0;
        // When the station last sent it a START (-1: none), and whether
        // true readings since, idle with its counter read, showed the
        // printer holding planes once that START had had the time to show
        // and START alone would go (the station's Timing: settled, then
        // planes for Timing::showMs): only such readings can tell a
        // station that the START did not take. Two of them in a row of the
        // station's, the second at a later time (heldRowAt: the first of
        // the settled ones in the row, -1: none): one alone, or two at one
        // moment, look the same as a misread of one fewer buffer while the
        // printer holds nothing (the model misreads so for one or two
        // readings), as for waitingSeen.
        qint64 lastStartAt = -1;
        bool heldSeen = false;
        qint64 heldRowAt = -1;
        // A START alone its mark announced that never went (the station
        // killed between the mark's write and the START), and when (-1:
        // none since its last START): a start has only the mark, and must
        // take that START as gone, so a reading tells it the planes were
        // held only once that START has had the time to show.
        qint64 announcedAt = -1;
        qint64 KnownStartAt() const { return qMax(lastStartAt, announcedAt); }
        // Such a reading came in a run whose records could be written: a
        // station could keep in the page's mark that the planes were held
        // after that START. Without one, what it read lives only in the
        // station's memory, and a stop forgets it (as waitingWritable).
        // Kept once the station lived on past the reading to a write of
        // the page's record or to the run's end (heldPending until then): a
        // kill right after the reading, before any write, leaves no station
        // the time to keep it.
        bool heldWritable = false;
        bool heldPending = false;
        // The printer made a print of its own of this page's size while
        // the page waited unprinted (its START not shown), after its last
        // START.
        bool ownWhileHeld = false;
        // A true reading, idle, showed its planes without START while no
        // START of it could still show, since its last START (Truth::seenWaiting).
        bool waitingSeen = false;
        // Such a reading came in a run whose records could be written (a
        // station could keep what it read across a stop); without one, what
        // it read lives only in the station's memory, and a stop forgets it.
        bool waitingWritable = false;
        // The first of the readings in a row of the station's (a run's,
        // not spanning a stop or an absence) that show it so (-1: none):
        // one alone may be a misread of one fewer buffer to a station, so
        // it is seen waiting from the second, at a later time.
        qint64 waitingRowAt = -1;
        // Its START's transfer went through (the printer's word that the
        // page prints): the station counts it printed there and then.
        bool startSent = false;
        // The station was killed right after a durable write of this
        // page's record while the page waited without START: a mark
        // written right before its START (or START alone) counts that
        // START as gone, and a start that finds it cannot tell whether it
        // went. As far as any station can know, a START went then.
        bool startMayHaveGone = false;
        // The counter of the last true reading, idle, that showed its
        // planes without START, and when (-1: the last reading did not).
        int planesSeenAt = -1;
        qint64 planesSeenTime = -1;
        bool waiting() const { return !started || showsAt > g_now; }
    };
    QList<Page> pages;
    // Prints of its own under way: when each is done, and whether counted.
    struct Own
    {
        qint64 startsAt = 0;
        bool counted = false;
    };
    QList<Own> own;
    // Misread free-buffer readings to come, and how.
    int misreads = 0;
    enum Misread { OneMore, OneLess, AllFree, TooMany } misread = OneMore;
    // Its readings so far (the station's runs and queries alike).
    int readings = 0;
    // Steps left with the counter unreadable (the whole reply, when
    // `wholeUnread`) and with the status read as standby.
    int unreadSteps = 0;
    bool wholeUnread = false;
    int standbySteps = 0;
    enum StartMode { Arrives, Lost, Late, VeryLate } mode = Arrives;
    // The next START's transfer fails: 1 the printer took it, 2 it did not.
    int nextStartFails = 0;
    // The next page's planes do not arrive.
    bool nextPlanesFail = false;
    // A true reading of it idle, holding nothing, at this counter, with
    // nothing sent since (-1: none).
    int nothingReadAt = -1;
    // The counter when the station last blocked it (-1: not known).
    int counterAtBlock = -1;
    // Readings in a row, up to the last one, misread as every buffer free
    // while it held planes (one misread event lasts 1 or 2 readings; two
    // on steps in a row make a longer row).
    int falseEmptyRow = 0;
    // The same of the readings of the station's runs alone (what a run
    // decides an open page from; a printer query between runs reads for
    // the blocks only): two misread events on steps in a row, or one of
    // two readings whose printer query a kill left out, make two.
    int falseEmptyRuns = 0;
    // When a START last went to it (-1: none), and whether a run of the
    // station running now read it truly idle and holding nothing at a
    // moment no START of that station could still show: from then on that
    // station knows where its counter stands before each of its pages.
    qint64 lastStartAt = -1;
    bool emptyReadInRun = false;
    // The counter of its last block the station released (-1: none), and
    // whether a page of the station's went to it since.
    int releasedBlockAt = -1;
    bool pageSinceRelease = false;

    bool printing() const
    {
        for (const Page &page : pages) {
            if (page.started && page.showsAt <= g_now)
                return true;
        }
        for (const Own &o : own) {
            if (o.startsAt <= g_now)
                return true;
        }
        return false;
    }
    void advance(QHash<QString, int> &printed)
    {
        for (auto it = pages.begin(); it != pages.end();) {
            if (it->started && it->showsAt <= g_now && !it->counted
                && (countsAtStart || it->showsAt + printMs <= g_now)) {
                counter += int(it->files.size());
                for (const QString &file : std::as_const(it->files))
                    ++printed[QFileInfo(file).fileName()];
                it->counted = true;
            }
            if (it->counted && it->showsAt + printMs <= g_now)
                it = pages.erase(it);
            else
                ++it;
        }
        for (auto it = own.begin(); it != own.end();) {
            if (!it->counted && (countsAtStart || it->startsAt + printMs <= g_now)) {
                ++counter;
                it->counted = true;
            }
            if (it->counted && it->startsAt + printMs <= g_now)
                it = own.erase(it);
            else
                ++it;
        }
    }
    // A print of its own, counted as one page: the pages that wait
    // unprinted and are of one print are the same size.
    void ownPrintWhileHeld()
    {
        for (Page &page : pages) {
            if (page.waiting() && page.files.size() == 1)
                page.ownWhileHeld = true;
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
    const Page *pageOf(const QString &name) const
    {
        for (const Page &page : pages) {
            for (const QString &file : page.files) {
                if (QFileInfo(file).fileName() == name)
                    return &page;
            }
        }
        return nullptr;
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
        lastStartAt = g_now;
        const bool takes = fails != 2;
        for (Page &page : pages) {
            if (!page.started) {
                ++page.starts;
                page.lastStartAt = g_now;
                page.announcedAt = -1;
                page.heldSeen = false;
                page.heldWritable = false;
                page.heldPending = false;
                page.heldRowAt = -1;
                page.ownWhileHeld = false;
                page.waitingSeen = false;
                page.waitingWritable = false;
                page.waitingRowAt = -1;
                break;
            }
        }
        if (takes) {
            for (Page &page : pages) {
                if (!page.started) {
                    page.started = true;
                    page.startSent = !fails;
                    page.showsAt = g_now + (mode == Late ? 4000 : mode == VeryLate ? 6000 : 0);
                    break;
                }
            }
            advance(printed);
        }
        return fails ? ZOV_CORE_STATE_UNCERTAIN : ZOV_CORE_STATE_SENT;
    }
    // One reading, as a reply gives it.
    struct Reading
    {
        int status = ZOV_CORE_STATUS_IDLE;
        int counter = -1;
        int freeBuffers = -1;
        // Every value as it is.
        bool truthful = false;
    };
    Reading read()
    {
        ++readings;
        Reading r;
        const int real = qMax(0, buffers - int(pages.size()));
        r.status = standbySteps > 0 ? ZOV_CORE_STATUS_STANDBY
                   : printing()     ? ZOV_CORE_STATUS_PRINTING
                                    : ZOV_CORE_STATUS_IDLE;
        r.counter = unreadSteps > 0 ? -1 : counter;
        r.freeBuffers = real;
        if (misreads > 0) {
            --misreads;
            switch (misread) {
            case OneMore:
                r.freeBuffers = real + 1;
                break;
            case OneLess:
                r.freeBuffers = qMax(0, real - 1);
                break;
            case AllFree:
                r.freeBuffers = buffers;
                break;
            case TooMany:
                r.freeBuffers = qMax(buffers, 2) + 1;
                break;
            }
        }
        if (unreadSteps > 0 && wholeUnread)
            r.status = ZOV_CORE_STATUS_UNREADABLE;
        r.truthful = standbySteps == 0 && unreadSteps == 0 && r.freeBuffers == real;
        falseEmptyRow = r.freeBuffers != real && r.freeBuffers == buffers && holdsPlanes() ? falseEmptyRow + 1 : 0;
        return r;
    }
    Reading readInRun()
    {
        const Reading r = read();
        falseEmptyRuns = falseEmptyRow > 0 ? falseEmptyRuns + 1 : 0;
        return r;
    }
};

// What the model knows of a photo's last page: what proves it unprinted.
struct Truth
{
    QString printer;
    // The counters of true readings, idle, that showed the page's planes
    // without START, or held nothing right before them.
    QSet<int> anchors;
    // Those of them read only while the station's records could not be
    // written (CountFails): the page's mark could not be measured from
    // there, and a stop forgets them (start()). A start finds the mark
    // measuring the page from before those readings, and the printer
    // holding nothing at such a counter, one print further, is what the
    // page printed leaves.
    QSet<int> anchorsUnkept;
    // Its planes left the printer unprinted (switched off).
    bool dropped = false;
    // Then true readings, idle, holding nothing, at an anchor: two of them,
    // the second at a later time (a later run), as one alone, or two at
    // one moment, look the same as a misread of "every buffer free" while
    // the page's planes wait for a START still to show (the model misreads
    // so for one or two readings), which no station can tell from the
    // truth. When the first was (-1: none yet).
    qint64 firstEmptyAt = -1;
    // Nor can two that are the printer's next readings one after the
    // other: a misread of one or two readings covers both, as when the
    // station is killed right after the first (its printer query after
    // the run never comes) and its start reads the printer next. A
    // station that kept the first in the page's mark and took the next
    // reading as the second would decide "did not print" from one
    // misread while the planes wait. So the second must come with another
    // reading of the printer between (rowEmptyReading below).
    // Nor can two with a reading between that showed the printer, idle,
    // holding planes (read so: a misread of one fewer, or the truth): one
    // of them is wrong, and two misreads of "every buffer free" around the
    // planes truly held look the same to a station as the truth around one
    // misread of one fewer. Such a reading starts the row over: the first
    // of the row now, and its reading (-1: none since). Nor does a row
    // span an absence of the printer (the station's rows may not) or a
    // stop of the station: what a start finds in a mark is one reading of
    // nothing held, and whether another reading came after it before the
    // stop, no start can know (the printer query after a run is not
    // written down), so the start's first reading may be the next one.
    qint64 rowEmptyAt = -1;
    int rowEmptyReading = -1;
    bool proved = false;
    // The first of those readings, and a reading of its printer since the
    // proof (the second one too), came while the station's records could
    // be written (no CountFails): what the station read could be kept in
    // the page's mark or decided on the disk. Without that, what it read
    // lives only in the station's memory, and a stop forgets it: a start
    // finds the mark as it was before those readings, and the printer
    // holding nothing with its counter one print further (a print of its
    // own while the station was down) is what the page printed leaves; no
    // start can tell the two. So a stop takes such a proof back (start()),
    // and a print of the printer's own while the station is down is then
    // one no reading the station kept told from the page
    // (ownPrintAfterDrop).
    // Nor is a proof kept by a run the station was killed in before that
    // run's end and before a write of the photo's record after the proof
    // went through: the kill cut the write that would have kept it (a
    // decision is written right after the reading that makes it, and the
    // mark's "seen empty" says one reading only). `keepPending`: a reading
    // of a run whose records can be written came since the proof, and
    // that run has not ended yet.
    bool firstKept = false;
    bool keepPending = false;
    bool provedKept = false;
    // Its planes were dropped after a print of the printer's own of the
    // page's size, which no reading of them could tell from the page
    // itself (Printer::Page::ownWhileHeld without heldSeen).
    bool ownPrintUntold = false;
    // A print of the printer's own came after the station read the
    // dropped page's printer holding nothing, while that reading was not
    // kept (Truth::firstKept): a stop before it is kept leaves a start
    // only the mark from before the drop, and the counter one print
    // further with the printer holding nothing is what the page printed
    // leaves. At that stop it is then as ownPrintUntold.
    bool ownPrintUnkept = false;
    // Its START went through and the printer was switched off before that
    // START showed: the printer dropped a page it had said it would print.
    // The station counted it printed when the START went through, as it
    // must to go on without waiting out every print; what becomes of a
    // page after that is the printer's, as a jam is, and nothing the
    // station reads later is about that page.
    bool lostAfterSentStart = false;
    // Said "did not print" after the printer proved it (to be printed again
    // from its copy).
    bool saidDidNotPrint = false;
    // Its planes were read held after its last START, twice in a row once
    // that START had had the time to show (Printer::Page::heldSeen, kept
    // where a station could keep it), and then dropped with no START
    // since: the page could not print, whatever the counter did, and any
    // station that kept those readings knows it. It is printed again or
    // said not to have printed, never written off as one that may have.
    // Only while the page was still undecided: planes read after it was
    // written off (a start that found its mark without a counter) are no
    // evidence the station had when it decided.
    // And a stop takes it back unless the page's mark could keep those
    // readings (Printer::Page::heldWritable): a start finds the mark as it
    // was before them, and what the page printed would leave looks the same.
    bool heldDropped = false;
    bool heldDroppedKept = false;
    bool writtenOff = false;
    // An event promised that it prints once.
    bool promised = false;
    QString promisedBy;
    // The pages of the photo sent to a printer by the time of the promise
    // (World::pagesSent; -1: no promise).
    int sentAtPromise = -1;
    // Readings of its printer in a row (two, the second later), idle with
    // its buffers read as they are, showed the page's planes without START while no START of it could
    // still show (none went, or the latest a START shows had passed): any
    // station could know from then on that the page had not printed and
    // would not without another START. Without one, a page whose START
    // may have shown late and made it print looks the same as one whose
    // START was lost (the printer at work on a print of its own meanwhile,
    // away, or unread) until it is dropped. So only a reading since the
    // page's last START counts (Printer::Page::waitingSeen, as it was when
    // the page was dropped): a START after such a reading may have shown
    // late and made it print, which a print of the printer's own with the
    // planes unread or the printer away meanwhile looks the same as. And
    // only one a station could keep: seen while every write of the
    // station's records was refused (CountFails) and dropped after the
    // station stopped, the page's mark says no more than that its START
    // went, and the printer one print further holding nothing is what
    // that START shown leaves; no start can tell the two.
    bool seenWaiting = false;
    // Dropped after a START went to it.
    bool droppedAfterStart = false;
    // When its page went, the station sending it knew where its printer's
    // counter stood (Printer::emptyReadInRun), and how many starts the
    // station had had by then: a page written off by that station as one
    // whose counter before was not known was not so.
    bool beforeKnowable = false;
    int sentAtStart = -1;
    // Said to have printed, and no station could tell otherwise: dropped
    // after a START went to it, and never seen waiting without one since.
    bool MayLookPrinted() const { return dropped && droppedAfterStart && !seenWaiting; }
};

// The latest a START the printer took shows (StartsVeryLate).
constexpr qint64 s_latestShowMs = 6000;

// The kinds of events the station says about pages and printers, one
// pattern each; what each claims is checked as it is said.
struct EventKind
{
    const char *name;
    const char *pattern;
};
const EventKind s_eventKinds[] = {
    {"block: planes found", "^Printer (\\S+) holds a page that never got its command to print"},
    {"block: starts lost", "^The command to print the file (.+) did not reach printer (\\S+) after (?:at most )?(\\d+) "
                           "tries, and the printer still holds"},
    {"block: held page given up", "^The print file (.+) waited (\\d+) hours for printer (\\S+) without its command to "
                                  "print and is printed anew"},
    {"block: held unprinted given up", "^The print file (.+) did not print: printer (\\S+) held its page without "
                                       "printing it, then stayed away or could not be read"},
    {"waits: held unprinted, printer away", "^The print file (\\S+) was on its way to printer (\\S+), which is not "
                                            "connected: the printer held its page without printing it"},
    {"waits: held page, printer away", "^The print file (\\S+) was on its way to printer (\\S+), which is not "
                                       "connected: its page waits in that printer without"},
    {"waits: open page, printer away", "^The print file (\\S+) was on its way to printer (\\S+), which is not "
                                       "connected: the page waits for that printer"},
    {"release: did not print", "^Printer (\\S+) is back and shows that the print file (.+) did not print"},
    {"release: counter moved", "^Printer (\\S+) no longer holds the page it was blocked for and takes pages again\\. "
                               "Its counter moved"},
    {"decided: did not print", "^The print file (\\S+) did not print: printer (\\S+) no longer holds its page and its "
                               "counter did not move"},
    {"decided: did not print, held", "^The print file (\\S+) did not print: printer (\\S+) held its page without "
                                     "printing it and no longer holds it"},
    {"decided: back and printed", "^Printer (\\S+) is back and its counter shows that the print file (\\S+) printed"},
    {"written off: counter went back", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: "
                                       "the printer's counter went back"},
    {"written off: other growth", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: the "
                                  "printer's counter grew by another amount"},
    {"written off: long absence", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: the "
                                  "printer was not connected again within"},
    {"written off: moved while held", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: "
                                      "the printer's counter moved while it held the page unprinted"},
    {"written off: grew when seen empty", "^The print file (\\S+) was on its way to printer (\\S+) and may have "
                                          "printed: the printer's counter grew after it had been read holding nothing"},
    {"written off: starts spent", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: its "
                                  "command to print did not reach the printer after (?:at most )?(\\d+) tries"},
    {"written off: counter unread", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: the "
                                    "printer's counter could not be read"},
    {"written off: not known before", "^The print file (\\S+) was on its way to printer (\\S+) and may have printed: "
                                      "where the printer's counter stood before the page is not known"},
    {"written off at a start", "^The print file (\\S+) was on its way to printer (\\S+) when the station stopped and "
                               "may have printed: it is not printed again"},
    {"record: not written, waits", "^The print file (\\S+) is not printed for now: its record could not be written"},
    {"record: printed, count not written", "^A page of the print file (\\S+) printed, but its count could not be "
                                           "written"},
    {"record: may have printed, count not written", "^A page of the print file (\\S+) may have printed, and its count "
                                                    "could not be written"},
    {"record: a start's count not written", "^The print file (\\S+) waits: its record could not be written"},
    {"blocked list not written", "^The list of blocked printers could not be written"},
    {"notice: not connected", "^Print waiting: printer (\\S+) is not connected"},
    {"notice: blocked", "^Print waiting: printer (\\S+) may still hold a page that did not print"},
    {"notice: could not be sent", "^Print could not be sent to printer (\\S+)"},
    {"buffers: read outside", "^The free print buffers of printer (\\S+) read (\\d+) while nothing is on its way to "
                              "it, where a (\\S+) has (\\d+)"},
    {"buffers: own figure", "^The free print buffers of printer (\\S+) read (\\d+) when it holds nothing \\(idle, "
                            "nothing sent to it\\), where a (\\S+) has (\\d+)"},
};
constexpr int s_eventKindCount = int(sizeof(s_eventKinds) / sizeof(*s_eventKinds));

// What one walk has: the printers, the photos' prints, the events said.
struct World
{
    Printer printers[2];
    QHash<QString, int> printed; // by photo name
    QHash<QString, Truth> truth; // by photo name
    QStringList events;
    QList<int> eventKinds;   // the kind of each event (-1: none of them)
    QList<qint64> eventTimes;
    // Pages sent of each photo (by name), and with each event the pages
    // sent by then of every photo: one text said twice with no page of its
    // photo sent between is said twice about one page.
    QHash<QString, int> pagesSent;
    QList<QHash<QString, int>> sentByEvent;
    // When each photo was queued (its first event may come from then).
    QHash<QString, int> queuedAtEvent;
    // Counts a start could not write, by file: retried before each run, as
    // the station's start does.
    QHash<QString, int> countsOwed;
    // Photos the operator was told to print again from their copy.
    QSet<QString> byHand;
    // Readings of each printer whose counter could not be read.
    QHash<QString, int> unreadReadings;

    QStringList broken;          // the rules broken, as they were found
    // Printers said to get no new page in the run under way.
    QStringList saidBlocked;
    // Failures armed, for that many more steps.
    int markFails = 0;
    int countFails = 0;
    int blockedFileFails = 0;
    enum KillPoint { NoKill, AtPlanes, AtStart } kill = NoKill;
    // A kill at a durable write: how many writes of its kind to let pass,
    // its kind (0 any, 1 a record, 2 the blocked printers' file), and
    // whether right after the write (else right before).
    int killAtWrite = -1;
    int killWriteKind = 0;
    bool killAfterWrite = false;
    // A kill right after the next event, and one due at the next point
    // a kill can show (a write, a START, planes, the run's end).
    bool killAtEvent = false;
    bool killDue = false;
    // The event whose kill is due (-1: none), and the events a kill came
    // right after: from that event to the kill no point came where the
    // station could write that it had said them.
    int killDueAfterEvent = -1;
    QSet<int> killedRightAfter;
    // How many events had been said at the last point the station passed
    // (a durable write, START, planes, the run's end): those said since
    // had no point yet where it could write that it had said them.
    int eventsAtPoint = 0;
    // Events about each photo said since the last write of its record
    // that went through (by photo name), and the photos whose record could
    // not be written since (a write refused, or the station killed right
    // before it): a decision said and then not recorded before a stop is
    // decided, and said, again by the next start, as no station can tell
    // that it was said when the write that would record it never came.
    QHash<QString, QList<int>> unrecorded;
    QSet<QString> recordCut;
    // The same of releases: their events said since the last write of the
    // blocked printers' file that went through, and whether a write of it
    // was refused (or cut by a kill) since. The list is what records a
    // release; one said and then not listed before a stop is found blocked
    // by the next start, and said again, as no station can tell that it was
    // said when the write that would record it never came.
    QList<int> releasesUnlisted;
    bool listCut = false;
    // The first printer is switched off and on while the station is down.
    bool switchWhileDown = false;
    // When the station running now started.
    qint64 stationStartedAt = -1;
    // In a run of the station (kills happen there only).
    bool inRun = false;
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
            p.advance(printed);
    }
    // A reading the station gets: what it proves of the pages. One of the
    // printer query between runs is evidence of a page only while the
    // station takes it so (its printer blocked: the release reads it);
    // else a run's reading is.
    Printer::Reading read(Printer &p, bool query = false)
    {
        const Printer::Reading r = query ? p.read() : p.readInRun();
        const bool evidence = !query || (g_queue && g_queue->IsPrinterBlocked(p.serial));
        if (g_verbose) {
            QStringList pages;
            for (const Printer::Page &page : std::as_const(p.pages))
                pages << QStringLiteral("%1%2").arg(QFileInfo(page.files.value(0)).fileName(),
                                                    page.started ? QStringLiteral("(started)") : QString());
            std::fprintf(stderr, "%lld model: %s read status %d counter %d free %d%s (real counter %d, holds %s%s)\n",
                         g_now, qPrintable(p.serial), r.status, r.counter, r.freeBuffers, r.truthful ? "" : " misread",
                         p.counter, qPrintable(pages.join(QLatin1Char(' '))), p.own.isEmpty() ? "" : ", own print");
        }
        if (r.counter < 0)
            ++unreadReadings[p.serial];
        if (!query && r.truthful && r.status == ZOV_CORE_STATUS_IDLE && p.pages.isEmpty() && p.own.isEmpty()
            && (p.lastStartAt < stationStartedAt || g_now - p.lastStartAt >= PageFate::Timing().SettleMs())
            && g_queue
            && p.buffers == PageFate::EmptyBuffersOf(QString::fromLatin1(p.model), g_queue->OwnBufferFigure(p.serial)))
            p.emptyReadInRun = true;
        const bool heldReading = r.truthful && r.status == ZOV_CORE_STATUS_IDLE
                                 && r.freeBuffers < PageFate::EmptyBuffersOf(QString::fromLatin1(p.model));
        for (Printer::Page &page : p.pages) {
            if (!evidence)
                continue;
            if (!heldReading || !page.waiting()) {
                page.heldRowAt = -1;
                continue;
            }
            // Within the settle time a reading of planes counts for nothing
            // (a START may still show), and ends no row.
            if (g_now - page.KnownStartAt() < PageFate::Timing().SettleMs())
                continue;
            if (page.heldRowAt >= 0 && g_now > page.heldRowAt
                && g_now - page.KnownStartAt() >= PageFate::Timing().SettleMs() + PageFate::Timing().showMs) {
                page.heldSeen = true;
                page.heldPending = !page.heldWritable && countFails == 0;
            }
            if (page.heldRowAt < 0)
                page.heldRowAt = g_now;
        }
        // A reply whose counter could not be read is one the station takes
        // as saying nothing (a reply read in part may be wrong in the rest,
        // as far as a station can know), as heldSeen: only a reply read
        // whole shows the page waiting.
        const bool whole = r.truthful && r.status == ZOV_CORE_STATUS_IDLE
                           && r.freeBuffers == qMax(0, p.buffers - int(p.pages.size()));
        for (Printer::Page &page : p.pages) {
            if (!evidence)
                continue;
            // No START of it can still show: the model's latest, and
            // the latest a station allows a START it cannot tell from a
            // late one (settled, then Timing::showMs), as heldSeen.
            const qint64 latest = qMax(s_latestShowMs, PageFate::Timing().SettleMs() + PageFate::Timing().showMs);
            if (!whole || page.started || (page.lastStartAt >= 0 && g_now < page.lastStartAt + latest)) {
                page.waitingRowAt = -1;
                continue;
            }
            if (page.waitingRowAt >= 0 && g_now > page.waitingRowAt) {
                page.waitingSeen = true;
                page.waitingWritable = page.waitingWritable || countFails == 0;
            }
            if (page.waitingRowAt < 0)
                page.waitingRowAt = g_now;
        }
        // Read as holding planes, idle: the row of readings of nothing held
        // that would prove a dropped page unprinted starts over.
        if (evidence && r.status == ZOV_CORE_STATUS_IDLE && r.freeBuffers >= 0
            && r.freeBuffers < PageFate::EmptyBuffersOf(QString::fromLatin1(p.model))) {
            for (Truth &t : truth) {
                if (t.printer == p.serial && !t.proved)
                    t.rowEmptyAt = t.rowEmptyReading = -1;
            }
        }
        if (!r.truthful || r.status != ZOV_CORE_STATUS_IDLE) {
            if (!r.truthful)
                p.nothingReadAt = p.pages.isEmpty() ? p.nothingReadAt : -1;
            for (Printer::Page &page : p.pages)
                page.planesSeenAt = -1;
            return r;
        }
        // A reading of the printer of a page proved unprinted, in a run
        // whose records can be written: the station can keep what the
        // proof showed (its decision, or the mark brought up to date) once
        // that run goes on to its end.
        for (Truth &t : truth) {
            if (evidence && t.printer == p.serial && t.proved && countFails == 0)
                t.keepPending = true;
        }
        if (p.pages.isEmpty()) {
            p.nothingReadAt = r.counter;
            for (auto it = truth.begin(); it != truth.end(); ++it) {
                Truth &t = it.value();
                // Readings after the station decided the page (its print
                // counted: printed, or written off with its copy) come too
                // late to prove anything it could act on.
                if (evidence && t.printer == p.serial && t.dropped && !t.proved && t.anchors.contains(r.counter)
                    && PreparedFileRecord::PrintsLeft(g_queueFolder + QLatin1Char('/') + it.key()) > 0) {
                    if (t.firstEmptyAt < 0) {
                        t.firstEmptyAt = g_now;
                        t.firstKept = countFails == 0;
                    }
                    if (t.rowEmptyAt < 0) {
                        t.rowEmptyAt = g_now;
                        t.rowEmptyReading = p.readings;
                    }
                    t.proved = g_now > t.rowEmptyAt && p.readings > t.rowEmptyReading + 1;
                    t.keepPending = t.proved && countFails == 0;
                    if (g_verbose)
                        std::fprintf(stderr, "%lld model: %s empty at %d (proved: %d)\n", g_now,
                                     qPrintable(p.serial), r.counter, int(t.proved));
                }
            }
        } else {
            p.nothingReadAt = -1;
            // Its planes there at this counter: a station knows it from
            // two such readings in a row at different times (one reply, or
            // the two of a moment, may be a misread of one fewer buffer).
            for (Printer::Page &page : p.pages) {
                if (!evidence)
                    continue;
                if (page.started) {
                    page.planesSeenAt = -1;
                    continue;
                }
                if (page.planesSeenAt == r.counter && page.planesSeenTime < g_now) {
                    // Only for a photo whose last page is this one: planes
                    // of an older page of it left in this printer (a kill
                    // before their mark) say nothing of its page sent to
                    // the other printer since.
                    for (const QString &file : std::as_const(page.files)) {
                        Truth &t = truth[QFileInfo(file).fileName()];
                        if (t.printer != p.serial)
                            continue;
                        if (countFails == 0)
                            t.anchorsUnkept.remove(r.counter);
                        else if (!t.anchors.contains(r.counter))
                            t.anchorsUnkept.insert(r.counter);
                        t.anchors.insert(r.counter);
                    }
                }
                if (page.planesSeenAt != r.counter) {
                    page.planesSeenAt = r.counter;
                    page.planesSeenTime = g_now;
                }
            }
        }
        return r;
    }
    // Planes seen held that the station lived on to keep (the page's
    // record written since, or the run over): of the photo `photo`, or of
    // every page when empty.
    void keepHeld(const QString &photo = QString())
    {
        for (Printer &p : printers) {
            for (Printer::Page &page : p.pages) {
                bool of = photo.isEmpty();
                for (const QString &file : std::as_const(page.files))
                    of = of || QFileInfo(file).fileName() == photo;
                if (of && page.heldPending) {
                    page.heldWritable = true;
                    page.heldPending = false;
                }
            }
        }
    }
    void killNow()
    {
        if (killDue && killDueAfterEvent >= 0) {
            for (int i = killDueAfterEvent; i < events.size(); ++i)
                killedRightAfter.insert(i);
        }
        killDueAfterEvent = -1;
        killDue = false;
        killAtEvent = false;
        killAtWrite = -1;
        throw StationKilled();
    }
    // A point where a due kill shows.
    void killPoint()
    {
        if (inRun && killDue)
            killNow();
        eventsAtPoint = int(events.size());
    }
};

World *g_world = nullptr;

// How often each decision and each kind of event was reached, by kind and
// value; the names of the values (a value with no name is not counted).
std::map<std::string, std::vector<long long>> g_reached;
const std::map<std::string, std::vector<const char *>> s_reachNames = {
    {"action", {"Wait", "Finish", "StartAgain", "Settle", "GiveUpHeld", "Dropped", "BlockPrinter"}},
    {"verdict", {"Grew", "Still", "Unknown"}},
    {"why", {"ByCounter", "Unreadable", "WentBack", "OtherGrowth", "LongAbsence", "StartsSpent", "MovedWhileBlocked",
             "GrewWhenEmpty", "NotKnownBefore"}},
    {"admission",
     {"Admit", "NotShownYet", "OpenPageOn", "BlockedNow", "BuffersUnread", "PlanesWait", "PlanesReadOnce",
      "EmptyReadOnce", "CounterUnread"}},
    {"block", {"PlanesFound", "StartsLost", "AwayWrittenOff", "HeldGivenUp"}},
    {"release", {"StaysBlocked", "Released", "ReleasedCounterMoved"}},
};
// Values no path of the station can produce, with why: not required.
const QHash<QString, QString> s_unreachable = {
    {QStringLiteral("admission OpenPageOn"),
     QStringLiteral("no caller of MayTakePage passes an open page: the run asks only printers with none")},
    {QStringLiteral("why StartsSpent"),
     QStringLiteral("needs a printer whose model has no buffer figure in the printer core; every model a page can go "
                    "to has one")},
    {QStringLiteral("event written off: starts spent"), QStringLiteral("as why StartsSpent")},
    {QStringLiteral("event buffers: read outside"),
     QStringLiteral("the default walk's units have their model's buffers; ZOV_WALK_UNITS reaches it")},
    {QStringLiteral("event buffers: own figure"), QStringLiteral("as buffers: read outside")},
};

void reach(const char *kind, int value)
{
    // Blocks and releases begin what may be said again.
    if (g_world && std::string(kind) == "block")
        ++g_world->pagesSent[QStringLiteral("blocks")];
    if (g_world && std::string(kind) == "release" && value != PageFate::StaysBlocked)
        ++g_world->pagesSent[QStringLiteral("blocks")];
    auto &counts = g_reached[kind];
    if (int(counts.size()) <= value)
        counts.resize(size_t(value) + 1, 0);
    ++counts[size_t(value)];
}

// What an event says must hold when it is said.
void checkEvent(const QString &text, int kindIndex)
{
    World &w = *g_world;
    if (kindIndex < 0)
        return;
    static std::vector<QRegularExpression> patterns;
    if (patterns.empty()) {
        for (const EventKind &kind : s_eventKinds)
            patterns.emplace_back(QString::fromLatin1(kind.pattern));
    }
    const QRegularExpressionMatch m = patterns[size_t(kindIndex)].match(text);
    const QString kind = QString::fromLatin1(s_eventKinds[kindIndex].name);
    const auto photos = [](const QString &list) { return list.split(QStringLiteral(", ")); };
    const auto printerOf = [&w](const QString &serial) {
        static Printer none;
        Printer *p = w.printer(serial);
        return p ? p : &none;
    };
    const auto writtenOff = [&](const QString &photo) {
        const Truth t = w.truth.value(photo);
        w.truth[photo].writtenOff = true;
        if (t.proved)
            w.broken << QStringLiteral("%1 written off (%2) after its printer proved it unprinted").arg(photo, kind);
        else if (t.heldDropped)
            w.broken << QStringLiteral("%1 written off (%2) after its printer held its planes unprinted and dropped them")
                            .arg(photo, kind);
    };
    if (kind == QLatin1String("block: planes found")) {
        if (!printerOf(m.captured(1))->holdsPlanes())
            w.broken << QStringLiteral("%1 said to hold a page without its command to print, holds none")
                            .arg(m.captured(1));
    } else if (kind == QLatin1String("block: starts lost")) {
        Printer *p = printerOf(m.captured(2));
        for (const QString &name : photos(m.captured(1))) {
            const Printer::Page *page = p->pageOf(name);
            if (!page || page->started)
                w.broken << QStringLiteral("%1 said not to have reached %2, which had its START").arg(name, p->serial);
            else if (m.captured(0).contains(QLatin1String(" at most ")) ? page->starts > m.captured(3).toInt()
                                                                         : page->starts != m.captured(3).toInt())
                w.broken << QStringLiteral("said %1 tries where %2 were made").arg(m.captured(3)).arg(page->starts);
            Truth &t = w.truth[name];
            t.promised = true;
            t.promisedBy = kind;
            t.sentAtPromise = w.pagesSent.value(name);
        }
    } else if (kind == QLatin1String("block: held page given up")) {
        for (const QString &name : photos(m.captured(1))) {
            if (w.printed.value(name) > 0)
                w.broken << QStringLiteral("%1 said to be printed anew without its command, had printed").arg(name);
        }
    } else if (kind == QLatin1String("block: held unprinted given up")) {
        for (const QString &name : photos(m.captured(1))) {
            if (w.printed.value(name) > 0)
                w.broken << QStringLiteral("%1 said to be printed anew, held unprinted, had printed").arg(name);
        }
    } else if (kind.startsWith(QLatin1String("waits: "))) {
        Printer *p = printerOf(m.captured(2));
        if (p->connected)
            w.broken << QStringLiteral("%1 said not connected, is").arg(p->serial);
        if (kind.contains(QLatin1String("held unprinted")) && w.printed.value(m.captured(1)) > 0)
            w.broken << QStringLiteral("%1 said to be held unprinted in %2, had printed").arg(m.captured(1), p->serial);
        else if (kind.contains(QLatin1String("held page"))
                 && (!p->pageOf(m.captured(1)) || p->pageOf(m.captured(1))->started))
            w.broken << QStringLiteral("%1 said to wait in %2 without its command, is not there so")
                            .arg(m.captured(1), p->serial);
    } else if (kind == QLatin1String("release: did not print")) {
        w.releasesUnlisted.append(int(w.events.size()) - 1);
        for (const QString &name : photos(m.captured(2))) {
            if (w.printed.value(name) > 0)
                w.broken << QStringLiteral("%1 said not to have printed, after it printed").arg(name);
            w.truth[name].saidDidNotPrint = true;
            w.byHand.insert(name);
        }
        if (printerOf(m.captured(1))->holdsPlanes()
            && printerOf(m.captured(1))->falseEmptyRow < PageFate::s_releaseReadings)
            w.broken << QStringLiteral("%1 said to hold no page, holds planes").arg(m.captured(1));
    } else if (kind == QLatin1String("release: counter moved")) {
        w.releasesUnlisted.append(int(w.events.size()) - 1);
        Printer *p = printerOf(m.captured(1));
        // A release comes from readings in a row that show every buffer
        // free (PageFate::s_releaseReadings of them). When each of them was
        // a misread of the model's (two misread events on steps in a row),
        // the replies are those of a printer that dropped its planes, and
        // no station that reads it so often can tell the two apart.
        if (p->holdsPlanes() && p->falseEmptyRow < PageFate::s_releaseReadings)
            w.broken << QStringLiteral("%1 said no longer to hold its page, holds planes").arg(p->serial);
        if (p->counterAtBlock >= 0 && p->counterAtBlock == p->counter)
            w.broken << QStringLiteral("%1 said its counter moved while blocked, it did not").arg(p->serial);
    } else if (kind.startsWith(QLatin1String("decided: did not print"))) {
        const QString name = m.captured(1);
        if (w.printed.value(name) > 0)
            w.broken << QStringLiteral("%1 said not to have printed, after it printed").arg(name);
        Printer *p = printerOf(m.captured(2));
        // A page is decided from two readings in a row of its printer
        // holding nothing. When both were misreads of the model's (the
        // runs' readings, Printer::falseEmptyRuns), the replies are those of
        // a printer that dropped its planes, and no station that decides
        // from two readings can tell the two apart.
        if (p->pageOf(name) && !p->pageOf(name)->started && p->falseEmptyRuns < 2)
            w.broken << QStringLiteral("%1 said no longer to hold the page of %2, holds it").arg(p->serial, name);
        Truth &t = w.truth[name];
        t.promised = true;
        t.promisedBy = kind;
        t.sentAtPromise = w.pagesSent.value(name);
    } else if (kind == QLatin1String("decided: back and printed")) {
        if (w.printed.value(m.captured(2)) == 0 && !w.truth.value(m.captured(2)).MayLookPrinted())
            w.broken << QStringLiteral("%1 said to have printed, has not").arg(m.captured(2));
    } else if (kind.startsWith(QLatin1String("written off"))) {
        const QString name = m.captured(1);
        Printer *p = printerOf(m.captured(2));
        writtenOff(name);
        // Measured from the counter its mark holds (still there when the
        // event is said): what moved the counter since, but the page?
        const int before = PreparedFileRecord::SendingOf(g_queueFolder + QLatin1Char('/') + name).counter;
        const int otherMoves = p->counter - before - (w.printed.value(name) > 0 ? 1 : 0);
        QString false_;
        if (kind.endsWith(QLatin1String("went back")) && before >= 0 && p->counter >= before)
            false_ = QStringLiteral("its counter went back");
        else if (kind.endsWith(QLatin1String("other growth")) && before >= 0 && otherMoves == 0)
            false_ = QStringLiteral("its counter grew by another amount");
        else if (kind.endsWith(QLatin1String("long absence"))
                 && (p->connected || p->awaySince < 0 || g_now - p->awaySince < s_giveUpMs))
            false_ = QStringLiteral("it was away for the give-up time");
        // "A print of its own, or the page itself printed late": any move.
        else if (kind.endsWith(QLatin1String("moved while held")) && before >= 0 && p->counter == before)
            false_ = QStringLiteral("its counter moved while it held the page");
        // Grown since a reading of the printer holding nothing.
        else if (kind.endsWith(QLatin1String("grew when seen empty")) && before >= 0 && p->counter <= before)
            false_ = QStringLiteral("its counter grew after it was seen empty");
        else if (kind.endsWith(QLatin1String("counter unread")) && w.unreadReadings.value(p->serial) == 0)
            false_ = QStringLiteral("its counter could not be read");
        // Sent by the station running now after it had read the printer
        // holding nothing: it knew where the counter stood.
        else if (kind.endsWith(QLatin1String("not known before")) && w.truth.value(name).beforeKnowable
                 && w.truth.value(name).sentAtStart == w.pagesSent.value(QStringLiteral("starts")))
            false_ = QStringLiteral("where its counter stood before was not known");
        if (kind.endsWith(QLatin1String("starts spent"))) {
            const Printer::Page *page = p->pageOf(name);
            const int starts = page ? page->starts : -1;
            const bool atMost = m.captured(0).contains(QLatin1String(" at most "));
            if (page && (atMost ? starts > m.captured(3).toInt() : starts != m.captured(3).toInt()))
                w.broken << QStringLiteral("said %1 tries where %2 were made").arg(m.captured(3)).arg(starts);
        }
        if (!false_.isEmpty())
            w.broken << QStringLiteral("%1 written off as %2 (%3): it was not so").arg(name, false_, p->serial);
    } else if (kind == QLatin1String("record: printed, count not written")) {
        // Said when START reached the printer: it took the page.
        const QString name = m.captured(1);
        const Printer::Page *page = printerOf(w.truth.value(name).printer)->pageOf(name);
        if (w.printed.value(name) == 0 && !(page && page->started) && !w.truth.value(name).MayLookPrinted())
            w.broken << QStringLiteral("%1 said to have printed, has not").arg(name);
    } else if (kind == QLatin1String("record: may have printed, count not written")) {
        writtenOff(m.captured(1));
    } else if (kind.startsWith(QLatin1String("buffers: "))) {
        // A unit said to read other free buffers than its model has, or to
        // have proved a figure of its own, is so: a misread is no figure.
        Printer *p = printerOf(m.captured(1));
        if (p->buffers == m.captured(4).toInt())
            w.broken << QStringLiteral("%1 said to read %2 free buffers unlike its model, has its model's")
                            .arg(p->serial, m.captured(2));
        else if (kind.endsWith(QLatin1String("own figure")) && p->buffers != m.captured(2).toInt())
            w.broken << QStringLiteral("%1 said to have %2 free buffers when empty, has %3")
                            .arg(p->serial, m.captured(2))
                            .arg(p->buffers);
    } else if (kind == QLatin1String("notice: not connected")) {
        if (printerOf(m.captured(1))->connected)
            w.broken << QStringLiteral("%1 said not connected, is").arg(m.captured(1));
    }
    // A printer said to get no new page is blocked once the run that said
    // it is over: the event is said before the list that makes the block
    // known is written.
    static const QRegularExpression switchIt(QStringLiteral("(?:Switch|Should) printer (\\S+) "));
    const QRegularExpressionMatch blocked = switchIt.match(text);
    if (text.contains(QLatin1String("gets no new page")) && blocked.hasMatch())
        w.saidBlocked << blocked.captured(1).remove(QLatin1Char(':'));
}

int kindOf(const QString &text)
{
    static std::vector<QRegularExpression> patterns;
    if (patterns.empty()) {
        for (const EventKind &kind : s_eventKinds)
            patterns.emplace_back(QString::fromLatin1(kind.pattern));
    }
    for (int i = 0; i < s_eventKindCount; ++i) {
        if (patterns[size_t(i)].match(text).hasMatch())
            return i;
    }
    return -1;
}

// Events the walk met that none of the kinds matches (printed with the table).
QMap<QString, int> g_otherEvents;

void eventsOnly(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (g_verbose)
        std::fprintf(stderr, "%lld %s\n", g_now, qPrintable(message));
    if (type == QtWarningMsg && message.startsWith(QLatin1String("EVTREG_")) && g_world) {
        const QString text = message.mid(8);
        const int kind = kindOf(text);
        if (kind >= 0)
            reach("event", kind);
        else
            ++g_otherEvents[text.left(60)];
        g_world->events.append(text);
        g_world->eventKinds.append(kind);
        g_world->eventTimes.append(g_now);
        g_world->sentByEvent.append(g_world->pagesSent);
        static const QRegularExpression photoName(QStringLiteral("\\b[abcd]_4x6\\.jpg\\b"));
        for (auto it = photoName.globalMatch(text); it.hasNext();)
            g_world->unrecorded[it.next().captured(0)].append(int(g_world->events.size()) - 1);
        checkEvent(text, kind);
        // A kill right after an event: the station stops at the next
        // point where that shows.
        if (g_world->killAtEvent && g_world->inRun) {
            g_world->killAtEvent = false;
            g_world->killDue = true;
            g_world->killDueAfterEvent = int(g_world->events.size()) - 1;
        }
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
            const Printer::Reading reading = g_world->read(p);
            zov_message_printer_t *r = zov_message_printer_create();
            r->model = stringx_create(p.model.constData());
            r->serial_number = stringx_create(p.serial.toUtf8().constData());
            r->firmware_version = stringx_create("1.30");
            r->installed_media = stringx_create("6x4");
            r->sizes_offered = listx_create();
            listx_push_back(r->sizes_offered, stringx_create("6x4"));
            r->status = reading.status;
            r->free_buffers = reading.freeBuffers;
            r->counter_life = reading.counter;
            r->media_quantity = 300;
            list.append(r);
        }
        return list;
    }
    void sendStart(zov_message_printer_t *printer, int *state) override
    {
        g_world->killPoint();
        Printer *p = g_world->printer(QString::fromUtf8(printer->serial_number));
        *state = p ? p->start(g_world->printed) : ZOV_CORE_STATE_ERROR;
    }
    void pauseMs(int) override {}
    bool printInternal(const QList<zov_message_printer_t *> &, QList<zov_core_print_rule_t *> *candidates,
                       const PageValues &, PageOutcome *outcome,
                       const std::function<bool(const QString &)> &beforeSend) override
    {
        g_world->killPoint();
        zov_core_print_rule_t *first = candidates->first();
        const int n = int(candidates->size());
        zov_core_get_multicut_code(first->model, first->print_size, first->duplex, n, 0, &first->multicut_code);
        outcome->composed = true;
        outcome->code = 0;
        outcome->state = ZOV_CORE_STATE_ERROR;
        Printer *p = g_world->printer(QString::fromUtf8(first->serial_number));
        if (!p || !p->connected)
            return false;
        if (p->pages.size() >= p->buffers) {
            outcome->state = ZOV_CORE_STATE_WAIT;
            return false;
        }
        if (p->nextPlanesFail) {
            p->nextPlanesFail = false;
            return false;
        }
        if (p->holdsPlanes())
            g_world->broken << QStringLiteral("planes sent on top of planes to %1").arg(p->serial);
        Printer::Page page;
        for (const zov_core_print_rule_t *rule : std::as_const(*candidates)) {
            page.files << QString::fromUtf8(rule->image_path);
            const QString name = QFileInfo(page.files.last()).fileName();
            ++g_world->pagesSent[name];
            // A new page of the photo: what proved the last one unprinted
            // was acted on.
            Truth &t = g_world->truth[name];
            const bool promised = t.promised;
            const QString promisedBy = t.promisedBy;
            const int sentAtPromise = t.sentAtPromise;
            t = Truth();
            t.promised = promised;
            t.promisedBy = promisedBy;
            t.sentAtPromise = sentAtPromise;
            t.printer = p->serial;
            t.beforeKnowable = p->emptyReadInRun;
            t.sentAtStart = g_world->pagesSent.value(QStringLiteral("starts"));
            if (p->pages.isEmpty() && p->nothingReadAt >= 0 && p->nothingReadAt == p->counter)
                t.anchors.insert(p->counter);
        }
        ++g_world->pagesSent[p->serial];
        page.lastStartAt = g_now;
        p->pages.append(page);
        p->pageSinceRelease = true;
        p->nothingReadAt = -1;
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
        g_world->killPoint();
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
        m_fate->SetBootClock([] { return g_now / 1000; });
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
        const ZovPrintRunResult result = runPrint(*m_fate, *printerInterface, input);
        g_world->afterStart = false;
        handleResult(result);
    }
    // The release after a printer query, made here rather than on the
    // runs' worker, so that a kill shows where it comes.
    void ReviewOnce(const QString &printerSerial, const PageFate::Snapshot &printer)
    {
        m_fate->NoteReading(printerSerial, printer);
        if (mayRelease(printerSerial, printer) && release(*m_fate, printerSerial, printer))
            released(printerSerial);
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
    Units m_units;
    bool m_inStart = false;

    ZovPrintJob *job(Station &station, const QString &file, const QString &serial)
    {
        auto *j = new ZovPrintJob(QStringLiteral("job%1").arg(++station.nextJob));
        j->SetImagePath(file);
        j->SetPrinterSerialNumber(serial);
        j->SetPrinterModel(m_units.otherModel ? ZovEnums::VT450 : ZovEnums::KC);
        j->SetMedia(ZovEnums::CSP_6x4);
        j->SetOriginalMedia(ZovEnums::CSP_6x4);
        return j;
    }
    // A start: the interface and queue anew, the marks found settled as
    // the station's start settles them, a job for each print a file still
    // owes (on the first printer), the blocked printers read back.
    void start(Station &station)
    {
        g_world->inRun = false;
        for (Printer &p : g_world->printers) {
            for (Printer::Page &page : p.pages) {
                page.waitingSeen = page.waitingSeen && page.waitingWritable;
                page.heldSeen = page.heldSeen && page.heldWritable;
                page.heldRowAt = -1;
                page.waitingRowAt = -1;
                // Its mark announces a START later than the last that went:
                // one alone, killed before it went. What the planes showed
                // before it proves nothing of what follows it to a start.
                const qint64 announced = page.started || page.files.isEmpty()
                                             ? 0
                                             : PreparedFileRecord::SendingOf(page.files.first()).startedAt * 1000;
                if (announced > page.KnownStartAt()) {
                    page.announcedAt = announced;
                    page.heldSeen = false;
                    page.heldWritable = false;
                    page.heldPending = false;
                }
            }
        }
        // The reading that told a print of its own from the page is lost
        // with this stop (Truth::ownPrintUnkept).
        for (auto it = g_world->truth.begin(); it != g_world->truth.end(); ++it) {
            Truth &t = it.value();
            if (t.ownPrintUnkept && !t.firstKept && !t.provedKept
                && PreparedFileRecord::PrintsLeft(g_queueFolder + QLatin1Char('/') + it.key()) > 0)
                t.ownPrintUntold = true;
            t.ownPrintUnkept = false;
        }
        for (Truth &t : g_world->truth) {
            t.keepPending = false;
            t.rowEmptyAt = t.rowEmptyReading = -1;
            t.anchors -= t.anchorsUnkept;
            t.anchorsUnkept.clear();
            t.heldDropped = t.heldDropped && t.heldDroppedKept;
            if (t.proved && t.provedKept)
                continue;
            t.proved = false;
            if (!t.firstKept)
                t.firstEmptyAt = -1;
        }
        const QHash<QString, PageFate::Blocked> knew =
            station.queue ? station.queue->Fate()->BlockedPrinters() : QHash<QString, PageFate::Blocked>();
        station.queue.reset();
        g_queue = nullptr;
        station.printerInterface = std::make_unique<ModelInterface>();
        station.printerInterface->SetOpenPageTimes(60000, s_giveUpMs);
        m_inStart = true;
        station.queue = std::make_unique<WalkQueue>(m_txt, station.printerInterface.get());
        g_queue = station.queue.get();
        ++g_world->pagesSent[QStringLiteral("starts")];
        g_world->stationStartedAt = g_now;
        for (Printer &p : g_world->printers)
            p.emptyReadInRun = false;
        // Decisions said and not recorded before this stop (their record's
        // write refused, or cut by the kill): said again, no fault.
        for (const QString &photo : std::as_const(g_world->recordCut)) {
            for (int event : g_world->unrecorded.value(photo))
                g_world->killedRightAfter.insert(event);
        }
        if (g_world->listCut) {
            for (int event : std::as_const(g_world->releasesUnlisted))
                g_world->killedRightAfter.insert(event);
        }
        g_world->releasesUnlisted.clear();
        g_world->listCut = false;
        g_world->unrecorded.clear();
        g_world->recordCut.clear();
        for (auto it = knew.cbegin(); it != knew.cend(); ++it) {
            if (!station.queue->IsPrinterBlocked(it.key()))
                ++g_world->pagesSent[QStringLiteral("blocks lost")];
        }
        // A printer blocked again by the start that the station before had
        // released: the list without it could not be written, and the list
        // on the disk, all a start knows, holds the block as it began. A
        // print that moved the counter since (the printer's own, also while
        // the station was down and the printer switched off and on) is one
        // made while it was blocked as far as any station can know: the
        // block is taken to begin where it began. A page of the station's
        // own since is no such print (the station sends none to a printer
        // whose release is not written), and the block is taken as new.
        for (Printer &p : g_world->printers) {
            if (p.counterAtBlock < 0 && !knew.contains(p.serial) && station.queue->IsPrinterBlocked(p.serial)
                && p.releasedBlockAt >= 0 && !p.pageSinceRelease)
                p.counterAtBlock = p.releasedBlockAt;
        }
        g_world->countsOwed.clear();
        for (const QString &photo : std::as_const(m_photos)) {
            const QString file = m_queue + QLatin1Char('/') + photo;
            if (!QFile::exists(file))
                continue;
            int countedTo = -1;
            if (ZovPrintQueue::SettleFoundMark(file, false, QString(), &countedTo) == ZovPrintQueue::FoundCountOwed) {
                g_world->countsOwed.insert(file, countedTo);
                continue;
            }
            for (int i = PreparedFileRecord::PrintsLeft(file); i > 0; --i)
                station.queue->AddJob(job(station, file, s_printers[0]));
        }
        m_inStart = false;
    }
    // The counts a start could not write are written again between runs;
    // a file whose count is written gets its jobs.
    void writeOwedCounts(Station &station)
    {
        for (auto it = g_world->countsOwed.begin(); it != g_world->countsOwed.end();) {
            if (PreparedFileRecord::SetCounted(it.key(), it.value()).Failed()) {
                ++it;
                continue;
            }
            for (int i = PreparedFileRecord::PrintsLeft(it.key()); i > 0; --i)
                station.queue->AddJob(job(station, it.key(), s_printers[0]));
            it = g_world->countsOwed.erase(it);
        }
    }
    bool queuePhoto(Station &station, const QString &photo)
    {
        QFile file(m_queue + QLatin1Char('/') + photo);
        if (!file.open(QIODevice::WriteOnly) || file.write("photo") != 5)
            return false;
        file.close();
        if (PreparedFileRecord::SetPrintsLeft(file.fileName(), 1).Failed())
            return false;
        g_world->queuedAtEvent.insert(photo, int(g_world->events.size()));
        station.queue->AddJob(job(station, file.fileName(), s_printers[0]));
        return true;
    }
    void round(Station &station)
    {
        g_now += 3000;
        g_world->advance();
        writeOwedCounts(station);
        g_world->inRun = true;
        station.queue->RunOnce();
        for (const QString &serial : std::as_const(g_world->saidBlocked)) {
            if (!station.queue->IsPrinterBlocked(serial))
                g_world->broken << QStringLiteral("said to get no new page, %1 is not blocked").arg(serial);
        }
        g_world->saidBlocked.clear();
        // The printer query between runs.
        if (g_verbose)
            std::fprintf(stderr, "%lld printer query\n", g_now);
        for (Printer &p : g_world->printers) {
            if (!p.connected)
                continue;
            const Printer::Reading r = g_world->read(p, true);
            const bool whole = r.status != ZOV_CORE_STATUS_UNREADABLE;
            station.queue->ReviewOnce(
                p.serial, PageFate::Reading(QString::fromLatin1(p.model), true, r.status == ZOV_CORE_STATUS_IDLE,
                                            whole ? r.counter : -1, whole ? r.freeBuffers : -1,
                                            station.queue->OwnBufferFigure(p.serial)));
        }
        g_world->killPoint();
        g_world->inRun = false;
        // The run ended: what it read could be kept.
        for (Truth &t : g_world->truth) {
            t.provedKept = t.provedKept || t.keepPending;
            t.keepPending = false;
        }
        g_world->keepHeld();
        noteBlocks(station);
    }
    // The counter of each printer when the station blocked it, as the
    // model has it (kept until it is released).
    void noteBlocks(Station &station, const int *counters = nullptr)
    {
        for (int k = 0; k < 2; ++k) {
            Printer &p = g_world->printers[k];
            const bool blocked = station.queue->IsPrinterBlocked(p.serial);
            if (blocked && p.counterAtBlock < 0) {
                p.counterAtBlock = counters ? counters[k] : p.counter;
            } else if (!blocked && p.counterAtBlock >= 0) {
                p.releasedBlockAt = p.counterAtBlock;
                p.pageSinceRelease = false;
                p.counterAtBlock = -1;
            }
        }
    }
    void checkStep()
    {
        for (auto it = g_world->printed.cbegin(); it != g_world->printed.cend(); ++it) {
            if (it.value() > 1)
                g_world->broken << QStringLiteral("%1 printed %2 times").arg(it.key()).arg(it.value());
        }
    }
    void apply(Station &station, Event event, int param)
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
        case PlanesFail:
            a.nextPlanesFail = true;
            break;
        case OwnPrint:
            if (a.connected) {
                ownPrintAfterDrop(a);
                a.ownPrintWhileHeld();
                a.own.append(Printer::Own{g_now, false});
                a.advance(g_world->printed);
            }
            break;
        case Unplugged:
            for (Printer::Page &page : a.pages) {
                page.waitingRowAt = -1;
                page.heldRowAt = -1;
            }
            for (Truth &t : g_world->truth) {
                if (t.printer == a.serial && !t.proved)
                    t.rowEmptyAt = t.rowEmptyReading = -1;
            }
            if (a.connected)
                a.awaySince = g_now;
            a.connected = false;
            break;
        case PluggedIn:
            a.connected = true;
            a.awaySince = -1;
            break;
        case SwitchedOffOn:
            switchOffOn(a);
            break;
        case ReadsOneMore:
        case ReadsOneLess:
        case ReadsAllFree:
        case ReadsTooMany:
            a.misreads = 1 + param % 2;
            a.misread = event == ReadsOneMore   ? Printer::OneMore
                        : event == ReadsOneLess ? Printer::OneLess
                        : event == ReadsAllFree ? Printer::AllFree
                                                : Printer::TooMany;
            break;
        case CounterUnread:
            a.unreadSteps = 1 + param % 4;
            a.wholeUnread = (param / 4) % 2;
            break;
        case ReadsStandby:
            a.standbySteps = 1 + param % 3;
            break;
        case CounterBack:
            a.counter -= 10;
            a.nothingReadAt = -1;
            for (Truth &t : g_world->truth) {
                if (t.printer == a.serial)
                    t.anchors.clear();
            }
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
        case KilledAtWrite:
            g_world->killAtWrite = param % 2;
            g_world->killWriteKind = (param / 2) % 3;
            g_world->killAfterWrite = (param / 6) % 2;
            g_world->switchWhileDown = (param / 12) % 2;
            break;
        case KilledAtEvent:
            g_world->killAtEvent = true;
            g_world->switchWhileDown = param % 2;
            break;
        case DownSwitched:
            // Down (no run meanwhile): a print of its own at times, then
            // off and on.
            if (param % 2 && a.connected) {
                ownPrintAfterDrop(a, true);
                a.ownPrintWhileHeld();
                ++a.counter;
            }
            g_now += 30000;
            switchOffOn(a, true);
            start(station);
            break;
        case MarkFails:
            g_world->markFails = 1 + param % 3;
            break;
        case CountFails:
            g_world->countFails = 1 + param % 3;
            break;
        case BlockedFileFails:
            g_world->blockedFileFails = 1 + param % 3;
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
    // A print of the printer's own of a dropped page's size, before any
    // reading a station takes for that page showed the printer idle and
    // holding nothing at its counter (or one it could not keep across a
    // stop since, Truth::firstKept): the counter grown by one with the
    // printer empty is what the page printed shows, and no reading before
    // told otherwise. Counted as printed, it is lost as a page printed is.
    // Only while the station has not decided the page yet.
    // `stationDown`: while the station is stopped, which then knows only
    // the readings its records kept (Truth::firstKept).
    static void ownPrintAfterDrop(const Printer &p, bool stationDown = false)
    {
        for (auto it = g_world->truth.begin(); it != g_world->truth.end(); ++it) {
            Truth &t = it.value();
            if (t.printer == p.serial && t.dropped && (t.firstEmptyAt < 0 || (stationDown && !t.firstKept && !t.provedKept))
                && PreparedFileRecord::PrintsLeft(g_queueFolder + QLatin1Char('/') + it.key()) > 0)
                t.ownPrintUntold = true;
            if (t.printer == p.serial && t.dropped && t.firstEmptyAt >= 0 && !t.firstKept && !t.provedKept)
                t.ownPrintUnkept = true;
        }
    }
    // `stationDown`: while the station is stopped, which then knows of
    // the page only what its records kept (Printer::Page::waitingWritable).
    static void switchOffOn(Printer &p, bool stationDown = false)
    {
        // What had its START and showed prints first; planes without one,
        // or whose START has not shown, are dropped.
        for (Printer::Page &page : p.pages) {
            if (page.started && page.showsAt <= g_now)
                page.showsAt = g_now - p.printMs;
        }
        for (Printer::Own &o : p.own)
            o.startsAt = qMin(o.startsAt, g_now - p.printMs);
        p.advance(g_world->printed);
        for (const Printer::Page &page : std::as_const(p.pages)) {
            for (const QString &file : page.files) {
                Truth &t = g_world->truth[QFileInfo(file).fileName()];
                if (t.printer == p.serial) {
                    t.dropped = true;
                    // Planes seen held only while no record could be written
                    // tell a station down at the switch nothing: its start
                    // has the page's mark, which says no more than that its
                    // START went, and the counter one print further with
                    // the printer holding nothing is what that START shown
                    // leaves.
                    const bool heldKept = page.heldSeen && (page.heldWritable || !stationDown);
                    t.ownPrintUntold = t.ownPrintUntold || (page.ownWhileHeld && !heldKept);
                    t.lostAfterSentStart = page.started && page.startSent && page.showsAt > g_now;
                    t.droppedAfterStart = page.starts > 0 || page.startMayHaveGone;
                    t.seenWaiting = page.waitingSeen && (page.waitingWritable || !stationDown);
                    if (heldKept && !page.started && !t.writtenOff) {
                        t.heldDroppedKept = (t.heldDropped && t.heldDroppedKept) || page.heldWritable;
                        t.heldDropped = true;
                    }
                }
            }
        }
        p.pages.clear();
        p.own.clear();
        p.connected = true;
        p.awaySince = -1;
        p.mode = Printer::Arrives;
        p.nextStartFails = 0;
        p.nextPlanesFail = false;
        p.nothingReadAt = -1;
    }
    void disarm()
    {
        g_world->kill = World::NoKill;
        g_world->killAtWrite = -1;
        g_world->killAtEvent = false;
        g_world->killDue = false;
        g_world->inRun = false;
        g_world->inPage = false;
        g_world->afterStart = false;
    }
    // One run in a step, or in the end: a kill ends the station there,
    // and it starts again.
    void guardedRound(Station &station)
    {
        try {
            round(station);
        } catch (const StationKilled &) {
            // What the killed run read and never wrote is gone with it.
            for (Printer &p : g_world->printers) {
                for (Printer::Page &page : p.pages)
                    page.heldPending = false;
            }
            g_world->saidBlocked.clear();
            // A block made in the run the kill ended (the start reads it)
            // began at the counter now, before the printer may be switched
            // off and on.
            const int counters[2] = {g_world->printers[0].counter, g_world->printers[1].counter};
            disarm();
            if (g_world->switchWhileDown)
                switchOffOn(g_world->printers[0], true);
            g_world->switchWhileDown = false;
            start(station);
            noteBlocks(station, counters);
        }
        checkStep();
    }
    // One step: the event, then two runs (each after 3 s, each followed by
    // a printer query). Failures and unread windows count down by steps.
    void step(Station &station, Event event, int param)
    {
        if (g_verbose)
            std::fprintf(stderr, "%lld step %s(%d)\n", g_now, s_eventNames[event], param);
        apply(station, event, param);
        for (int r = 0; r < 2; ++r)
            guardedRound(station);
        for (int *left : {&g_world->markFails, &g_world->countFails, &g_world->blockedFileFails}) {
            if (*left > 0)
                --*left;
        }
        for (Printer &p : g_world->printers) {
            if (p.unreadSteps > 0)
                --p.unreadSteps;
            if (p.standbySteps > 0)
                --p.standbySteps;
        }
    }
    // An event tells why a photo waits: one said since it was queued that
    // names it, or one about a printer that is still so (blocked, or not
    // connected).
    bool explained(const QString &photo) const
    {
        static const QRegularExpression printerName(QStringLiteral("\\b(W[12])\\b"));
        // What a printer is was said once for all the jobs that wait for
        // it, maybe before this photo came.
        for (int i = 0; i < g_world->events.size(); ++i) {
            const QString &text = g_world->events.at(i);
            if (i >= g_world->queuedAtEvent.value(photo) && text.contains(photo))
                return true;
            const int kind = g_world->eventKinds.at(i);
            if (kind < 0)
                continue;
            const QString name = QString::fromLatin1(s_eventKinds[kind].name);
            for (auto it = printerName.globalMatch(text); it.hasNext();) {
                const QString serial = it.next().captured(1);
                const Printer *p = g_world->printer(serial);
                const bool saysBlocked = name.startsWith(QLatin1String("block"))
                                         || name == QLatin1String("notice: blocked")
                                         || text.contains(QLatin1String("gets no new page"));
                if (saysBlocked && g_queue->IsPrinterBlocked(serial))
                    return true;
                // Its buffers unlike its model's, no figure of its own proved.
                if (name == QLatin1String("buffers: read outside") && p
                    && g_queue->OwnBufferFigure(serial) != p->buffers)
                    return true;
                if ((name.startsWith(QLatin1String("notice: not")) || name.startsWith(QLatin1String("waits"))
                     || name == QLatin1String("notice: could not be sent"))
                    && p && !p->connected)
                    return true;
            }
        }
        return false;
    }
    // After the steps: every reading true, no failure, 90 s of runs; a
    // photo that still waits has an event that says why.
    void settleDown(Station &station)
    {
        disarm();
        g_world->markFails = g_world->countFails = g_world->blockedFileFails = 0;
        for (Printer &p : g_world->printers) {
            p.misreads = 0;
            p.unreadSteps = 0;
            p.standbySteps = 0;
        }
        // A unit whose buffers are not its model's proves its figure first,
        // from a minute of readings in a row: its photos get that much more.
        int rounds = 30;
        for (const Printer &p : g_world->printers)
            rounds += p.buffers != PageFate::EmptyBuffersOf(QString::fromLatin1(p.model)) ? 30 : 0;
        for (int r = 0; r < rounds; ++r)
            guardedRound(station);
        for (const QString &photo : std::as_const(m_photos)) {
            // A file whose record owes no print and has no page on its way
            // does not wait: counted (printed, or written off), it stays
            // only because a stop came before it was released, and the
            // application's start releases it (this walk's start does not).
            const QString file = m_queue + QLatin1Char('/') + photo;
            const bool owes = PreparedFileRecord::PrintsLeft(file) != 0
                              || PreparedFileRecord::SendingOf(file).PrinterDecides();
            if (g_world->printed.value(photo) == 0 && QFile::exists(file) && owes && !explained(photo))
                g_world->broken << QStringLiteral("%1 waits with no event that says why").arg(photo);
        }
    }
    void finish(Station &station)
    {
        disarm();
        for (Printer &p : g_world->printers) {
            p.misreads = 0;
            switchOffOn(p);
        }
        for (int r = 0; r < 8; ++r)
            guardedRound(station);
        g_now += s_giveUpMs + 1000;
        for (int r = 0; r < 4; ++r)
            guardedRound(station);
        const QStringList events = g_world->events;
        for (const QString &photo : std::as_const(m_photos)) {
            const int printed = g_world->printed.value(photo);
            const Truth truth = g_world->truth.value(photo);
            // The page that kept the promise dropped unprinted after a print
            // of the printer's own of its size, with no reading of its
            // planes since its last START that a START still to show could
            // not explain (Truth::ownPrintUntold): the counter grown by one
            // and the printer holding nothing are what that page printed
            // would show, and no station can tell the two. Counted as
            // printed, the promise stands as far as any station can know.
            const bool promiseUntold = printed == 0 && truth.ownPrintUntold;
            // The promise is about the page it was said of: "printed again,
            // once" is kept by a new page of the photo and by no second
            // one. That new page meets what any page may meet (switched off
            // after its START went through, a counter that goes back, a
            // print of the printer's own before a second reading showed it
            // empty, an absence past the give-up time), which no station
            // can tell from the page printed or rule out, and it is judged
            // by the rules every page is: lost untold only as they allow,
            // else written off with its copy and an event, or said not to
            // have printed. A photo printed twice is never excused, nor one
            // no page of which went since the promise, nor one that still
            // waits to print at the end.
            const QString promisedFile = m_queue + QLatin1Char('/') + photo;
            const bool stillToPrint = QFile::exists(promisedFile)
                                      && (PreparedFileRecord::PrintsLeft(promisedFile) > 0
                                          || PreparedFileRecord::SendingOf(promisedFile).PrinterDecides());
            const bool sentAgain = truth.sentAtPromise >= 0 && g_world->pagesSent.value(photo) > truth.sentAtPromise;
            const bool promiseActedOn = printed == 0 && sentAgain && !stillToPrint;
            if (truth.promised && printed != 1 && !promiseUntold && !promiseActedOn)
                g_world->broken << QStringLiteral("%1 promised to print once (%2), printed %3 times")
                                       .arg(photo, truth.promisedBy)
                                       .arg(printed);
            if (truth.proved && printed == 0 && !truth.saidDidNotPrint)
                g_world->broken << QStringLiteral("%1 proved unprinted, then neither printed nor said not to have printed")
                                       .arg(photo);
            else if (truth.heldDropped && printed == 0 && !truth.saidDidNotPrint)
                g_world->broken << QStringLiteral("%1 held unprinted and dropped, then neither printed nor said not to "
                                                  "have printed")
                                       .arg(photo);
            // Printed again by hand as told, and by the station as well.
            if (g_world->byHand.contains(photo) && printed > 0)
                g_world->broken << QStringLiteral("%1 to be printed again from its copy by hand, and printed by the "
                                                  "station as well")
                                       .arg(photo);
            if (printed == 1)
                continue;
            const QString stem = QFileInfo(photo).completeBaseName();
            const QStringList copies =
                QDir(m_queue + QStringLiteral("/printed")).entryList({stem + QStringLiteral("*")}, QDir::Files);
            bool said = false;
            for (const QString &text : events)
                said = said || (text.contains(photo) && text.contains(QLatin1String("may have printed")));
            // Its planes dropped after a print of the printer's own of the
            // page's size, with no reading of them since its last START
            // that a START still to show could not explain: the counter
            // grown by one and the printer holding nothing are what the
            // page printed would show, and no station can tell the two.
            // Counted as printed, it is lost as any page printed is.
            const bool untold = (truth.ownPrintUntold || truth.lostAfterSentStart) && !said && copies.isEmpty();
            if (printed == 0 && !(said && !copies.isEmpty()) && !untold)
                g_world->broken << QStringLiteral("%1 never printed (written off: %2, copy kept: %3)")
                                       .arg(photo)
                                       .arg(said)
                                       .arg(!copies.isEmpty());
        }
        for (const Printer &p : g_world->printers) {
            if (station.queue->IsPrinterBlocked(p.serial))
                g_world->broken << QStringLiteral("printer %1 still blocked").arg(p.serial);
        }
        // An event the station was killed right after, before any point
        // where it could write that the event was said (its next write,
        // START, planes or the run's end), is said again by the next start:
        // an event is made lasting before the fact that makes it known, and
        // no record written after it can outlive a kill that comes first.
        // No station can say it once and never lose it then; another saying
        // of it is no fault.
        QHash<QString, int> seen;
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
            // memory: why a printer's jobs wait, a block whose file could
            // not be written, and that a unit reads more free buffers than
            // its model has while no figure of its own is proved.
            // A notice of a printer is news again once a page went (to
            // either printer: a printer's jobs may go to the other), a
            // block or a release once another began.
            QString memory;
            if ((text.startsWith(QLatin1String("Print waiting")) && !text.contains(QLatin1String("may still hold")))
                || text.startsWith(QLatin1String("Print could not be sent"))
                || text.contains(QLatin1String("could not be written"))
                || text.contains(QLatin1String("while nothing is on its way to it"))
                || text.contains(QLatin1String("which is not connected")))
                memory = QStringLiteral(" start %1 pages %2")
                             .arg(sent.value(QStringLiteral("starts")))
                             .arg(sent.value(s_printers[0]) + sent.value(s_printers[1]));
            else if (about.size() == 1 && about.first().startsWith(QLatin1Char('W')))
                memory = QStringLiteral(" blocks lost %1 blocks %2")
                             .arg(sent.value(QStringLiteral("blocks lost")))
                             .arg(sent.value(QStringLiteral("blocks")));
            for (const QString &photo : std::as_const(about)) {
                // A record said not to be written that was written since is
                // news when a later write of it fails again.
                const QString written = text.contains(QLatin1String("could not be written"))
                                            ? QStringLiteral(" written %1").arg(sent.value(QStringLiteral("written ") + photo))
                                            : QString();
                const QString key =
                    QStringLiteral("%1 page %2%3%4 %5").arg(photo).arg(sent.value(photo)).arg(memory, written, text);
                if (seen.contains(key) && !g_world->killedRightAfter.contains(seen.value(key)))
                    g_world->broken << QStringLiteral("said twice: %1").arg(text);
                seen.insert(key, i);
            }
        }
    }

    // The reach table: every value of every decision and every kind of
    // event, how often it was reached (`counts` by "kind name").
    static QMap<QString, long long> reachTable()
    {
        QMap<QString, long long> table;
        for (const auto &kind : s_reachNames) {
            const auto counts = g_reached.find(kind.first);
            for (size_t v = 0; v < kind.second.size(); ++v) {
                const long long n = counts != g_reached.end() && v < counts->second.size() ? counts->second[v] : 0;
                table.insert(QStringLiteral("%1 %2").arg(QString::fromStdString(kind.first),
                                                         QString::fromLatin1(kind.second[v])),
                             n);
            }
        }
        const auto events = g_reached.find("event");
        for (int k = 0; k < s_eventKindCount; ++k) {
            const long long n = events != g_reached.end() && size_t(k) < events->second.size() ? events->second[size_t(k)]
                                                                                               : 0;
            table.insert(QStringLiteral("event %1").arg(QString::fromLatin1(s_eventKinds[k].name)), n);
        }
        return table;
    }
    static void printReach(const QMap<QString, long long> &table, const QMap<QString, int> &others)
    {
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            std::printf("  reached %s: %lld\n", qPrintable(it.key()), it.value());
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            std::printf("  other event %s: %d\n", qPrintable(it.key()), it.value());
    }
    // The values never reached (those no path can produce aside).
    static QStringList unreached(const QMap<QString, long long> &table)
    {
        QStringList missing;
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (it.value() == 0 && !s_unreachable.contains(it.key()))
                missing << it.key();
        }
        for (auto it = s_unreachable.cbegin(); it != s_unreachable.cend(); ++it)
            std::printf("  not required: %s (%s)\n", qPrintable(it.key()), qPrintable(it.value()));
        return missing;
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
        const QRegularExpression reached(QStringLiteral("^  reached (.*): (\\d+)$"), QRegularExpression::MultilineOption);
        const QRegularExpression other(QStringLiteral("^  other event (.*): (\\d+)$"), QRegularExpression::MultilineOption);
        const QRegularExpression shown(QStringLiteral("^.*sequence \\d+ broke a rule:.*$"), QRegularExpression::MultilineOption);
        int walked = 0;
        int brokeRule = 0;
        QMap<QString, int> rules;
        QMap<QString, long long> table;
        QMap<QString, int> others;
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
            for (auto it = reached.globalMatch(said); it.hasNext();) {
                const QRegularExpressionMatch line = it.next();
                table[line.captured(1)] += line.captured(2).toLongLong();
            }
            for (auto it = other.globalMatch(said); it.hasNext();) {
                const QRegularExpressionMatch line = it.next();
                others[line.captured(1)] += line.captured(2).toInt();
            }
            // The broken sequences a copy shows (its test log is its output).
            for (auto it = shown.globalMatch(said); it.hasNext();)
                std::printf("%s\n", qPrintable(it.next().captured(0)));
        }
        printReach(table, others);
        const QStringList missing = unreached(table);
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            std::printf("  %d sequences: %s\n", it.value(), qPrintable(it.key()));
        std::printf("walked %d sequences, %d broke a rule\n", walked, brokeRule);
        std::printf("%s\n", missing.isEmpty() ? "every decision and event was reached"
                                              : qPrintable(QStringLiteral("never reached: ") + missing.join(QStringLiteral("; "))));
        std::fflush(stdout);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("never reached: ") + missing.join(QStringLiteral("; "))));
        judge(rules, brokeRule);
    }

    // The verdict on the rules broken. The default walk holds the rules
    // still broken by what the station cannot yet tell apart to the
    // ceilings of walk_open_rules.txt (a kind and how many sequences broke
    // it): a kind not listed there, or more sequences than listed, fails;
    // fewer are said, so that the ceiling comes down. Any other walk (its
    // seed, count, units or one sequence chosen) must break none.
    static void judge(const QMap<QString, int> &rules, int brokeRule)
    {
        const bool defaultWalk = !qEnvironmentVariableIsSet("ZOV_WALK_SEQUENCES")
                                 && !qEnvironmentVariableIsSet("ZOV_WALK_SEED")
                                 && !qEnvironmentVariableIsSet("ZOV_WALK_UNITS")
                                 && !qEnvironmentVariableIsSet("ZOV_WALK_ONLY")
                                 && !qEnvironmentVariableIsSet("ZOV_WALK_REPLAY");
        if (!defaultWalk) {
            QCOMPARE(brokeRule, 0);
            return;
        }
        QMap<QString, int> open;
        QFile file(QFINDTESTDATA("walk_open_rules.txt"));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), "walk_open_rules.txt is missing");
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const int tab = int(line.indexOf(QLatin1Char('\t')));
            QVERIFY2(tab > 0, qPrintable(line));
            open.insert(line.mid(tab + 1), line.left(tab).toInt());
        }
        QStringList beyond;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it) {
            if (it.value() > open.value(it.key()))
                beyond << QStringLiteral("%1 sequences (%2 allowed): %3").arg(it.value()).arg(open.value(it.key())).arg(it.key());
        }
        for (auto it = open.cbegin(); it != open.cend(); ++it) {
            if (rules.value(it.key()) < it.value())
                std::printf("  fewer than its ceiling (%d of %d): %s\n", rules.value(it.key()), it.value(),
                            qPrintable(it.key()));
        }
        std::fflush(stdout);
        QVERIFY2(beyond.isEmpty(), qPrintable(QStringLiteral("rules broken beyond walk_open_rules.txt: ")
                                              + beyond.join(QStringLiteral("; "))));
    }

private slots:
    void initTestCase()
    {
        // The same walk every time: the station's tables are walked in an
        // order of their hashes.
        QHashSeed::setDeterministicGlobalSeed();
        QVERIFY(m_base.isValid());
        Mapper::Initialize();
        // ZOV_WALK_VERBOSE: every line of the runs, with the model's time.
        g_verbose = qEnvironmentVariableIsSet("ZOV_WALK_VERBOSE");
        if (!g_verbose)
            QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    }

    void everySequenceKeepsTheRules()
    {
        if (!qEnvironmentVariableIsSet("ZOV_WALK_SLICE") && !qEnvironmentVariableIsSet("ZOV_WALK_ONLY")
            && !qEnvironmentVariableIsSet("ZOV_WALK_REPLAY")) {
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
        const int sequences = set ? count : s_defaultSequences;
        const int seed = qEnvironmentVariableIsSet("ZOV_WALK_SEED") ? qEnvironmentVariableIntValue("ZOV_WALK_SEED")
                                                                     : 5301;
        const int show = qEnvironmentVariableIsSet("ZOV_WALK_SHOW") ? qEnvironmentVariableIntValue("ZOV_WALK_SHOW") : 5;
        const int only = qEnvironmentVariableIsSet("ZOV_WALK_ONLY") ? qEnvironmentVariableIntValue("ZOV_WALK_ONLY") : -1;
        const bool otherUnits = qEnvironmentVariableIntValue("ZOV_WALK_UNITS") != 0;
        // ZOV_WALK_REPLAY: one sequence as a broken one is printed
        // ("units 2/2/0/0/1: quiet(1), own-print(5), ..."), walked alone.
        const QString replay = qEnvironmentVariable("ZOV_WALK_REPLAY");
        // Long enough for a block: STARTs lost from the first page on are
        // said some 51 s (9 steps) after it.
        constexpr int length = s_length;
        static_assert(length >= 11, "four photos come before steps 1, 3, 5 and 11");
        std::mt19937 random(seed);
        // Quiet steps are as likely as any two other events together.
        std::uniform_int_distribution<int> pick(-1, EventCount - 1);
        std::uniform_int_distribution<int> number(0, 999);
        DurableFile::s_refuseSeam = [this](const QString &path) {
            if (!g_world)
                return false;
            if (path.endsWith(ZovPrintQueue::s_blockedPrintersFileName)) {
                g_world->listCut = g_world->listCut || (g_world->blockedFileFails > 0 && !g_world->releasesUnlisted.isEmpty());
                return g_world->blockedFileFails > 0;
            }
            const bool refused = (g_world->markFails > 0 && g_world->inPage)
                                 || (g_world->countFails > 0 && !g_world->inPage && (g_world->inRun || m_inStart));
            const QString photo = photoOfRecord(path);
            if (refused && g_world->unrecorded.contains(photo))
                g_world->recordCut.insert(photo);
            return refused;
        };
        // A kill at the n-th durable write of its kind from now, right
        // before or right after it (a due kill shows right before).
        const auto atWrite = [](const QString &path, bool after) {
            World *w = g_world;
            if (!w || !w->inRun)
                return;
            const int saidBeforePoint = w->eventsAtPoint;
            if (!after)
                w->killPoint();
            if (w->killAtWrite < 0 || after != w->killAfterWrite)
                return;
            // The units' buffer figures are written when a unit is first let
            // take a page or proves a figure, with nothing on its way to a
            // printer: a kill right before or after is a kill between runs
            // (the event "killed"), so these writes are not counted here and
            // a kill meant for a page's writes still lands on them.
            if (path.endsWith(BufferFigures::s_fileName))
                return;
            const int kind = path.endsWith(ZovPrintQueue::s_blockedPrintersFileName) ? 2 : 1;
            if (w->killWriteKind != 0 && kind != w->killWriteKind)
                return;
            if (w->killAtWrite-- == 0) {
                if (!after && w->unrecorded.contains(photoOfRecord(path)))
                    w->recordCut.insert(photoOfRecord(path));
                if (!after && path.endsWith(ZovPrintQueue::s_blockedPrintersFileName))
                    w->listCut = true;
                // Right before a write, the events said since the last
                // point are as events the station was killed right after
                // (killedRightAfter): this write is the first point where
                // it could have written that it said them (a release's
                // event, then the list without its printer).
                if (!after) {
                    for (int i = saidBeforePoint; i < w->events.size(); ++i)
                        w->killedRightAfter.insert(i);
                }
                // Right after a write of the record of a photo whose page
                // waits without START: the START that write may precede is
                // one a start cannot rule out; what was read of the page
                // before it says nothing of what follows it, as for a START.
                if (after && !photoOfRecord(path).isEmpty()) {
                    for (Printer &p : w->printers) {
                        for (Printer::Page &page : p.pages) {
                            if (page.started)
                                continue;
                            bool its = false;
                            for (const QString &file : std::as_const(page.files))
                                its = its || QFileInfo(file).fileName() == photoOfRecord(path);
                            if (!its)
                                continue;
                            page.startMayHaveGone = true;
                            page.lastStartAt = g_now;
                            page.heldSeen = false;
                            page.ownWhileHeld = false;
                            page.waitingSeen = false;
                            page.waitingWritable = false;
                            page.waitingRowAt = -1;
                        }
                    }
                }
                w->killNow();
            }
        };
        DurableFile::s_writeSeam = [atWrite](const QString &path) { atWrite(path, false); };
        DurableFile::s_writtenSeam = [atWrite](const QString &path) {
            if (g_world && path.endsWith(ZovPrintQueue::s_blockedPrintersFileName)) {
                g_world->releasesUnlisted.clear();
                g_world->listCut = false;
            }
            if (g_world && !photoOfRecord(path).isEmpty()) {
                // Its record written after the proof: kept as the station wrote it.
                Truth &t = g_world->truth[photoOfRecord(path)];
                t.provedKept = t.provedKept || (t.proved && t.keepPending);
                g_world->keepHeld(photoOfRecord(path));
                g_world->unrecorded.remove(photoOfRecord(path));
                g_world->recordCut.remove(photoOfRecord(path));
                ++g_world->pagesSent[QStringLiteral("written ") + photoOfRecord(path)];
            }
            atWrite(path, true);
        };
        PageFate::s_reachedSeam = [](const char *kind, int value) { reach(kind, value); };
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
            QList<int> params;
            for (int i = 0; i < length; ++i) {
                const int e = pick(random);
                sequence << Event(e < 0 ? 0 : e);
                params << number(random);
            }
            // The sequence's printers: of the other model in one of 8; with ZOV_WALK_UNITS, a first printer
            // of 1 or of 3 buffers in one of 3 each.
            const int unitDraw = number(random);
            Units units;
            units.otherModel = unitDraw % 8 == 0;
            units.printMs = (unitDraw / 8) % 2 ? 9000 : 0;
            units.countsAtStart = (unitDraw / 16) % 2;
            if (otherUnits && !units.otherModel && (unitDraw / 32) % 3 != 2) {
                units.buffers[0] = (unitDraw / 32) % 3 == 0 ? 1 : 3;
                // In half of these the other printer is away: no printer
                // takes over the first one's jobs.
                if ((unitDraw / 96) % 2)
                    units.buffers[1] = 0;
            }
            if (!replay.isEmpty()) {
                if (n > 0)
                    break;
                const QStringList parts = replay.split(QStringLiteral(": "));
                const QStringList u = parts.value(0).mid(6).split(QLatin1Char('/'));
                QVERIFY2(parts.size() == 2 && u.size() == 5, "ZOV_WALK_REPLAY: units a/b/model/printMs/countsAtStart: events");
                units.buffers[0] = u[0].toInt();
                units.buffers[1] = u[1].toInt();
                units.otherModel = u[2].toInt();
                units.printMs = u[3].toInt();
                units.countsAtStart = u[4].toInt();
                sequence.clear();
                params.clear();
                for (const QString &e : parts[1].split(QStringLiteral(", "))) {
                    const int open = int(e.indexOf(QLatin1Char('(')));
                    const QString name = e.left(open);
                    int which = -1;
                    for (int k = 0; k < EventCount; ++k)
                        which = name == QLatin1String(s_eventNames[k]) ? k : which;
                    QVERIFY2(which >= 0, qPrintable(name));
                    sequence << Event(which);
                    params << e.mid(open + 1).chopped(1).toInt();
                }
                QVERIFY2(sequence.size() == length, "ZOV_WALK_REPLAY: as many events as a sequence has steps");
            }
            // ZOV_WALK_ONLY: that sequence alone (with ZOV_WALK_VERBOSE, to see it).
            if ((only >= 0 && n != only) || n % slices != slice)
                continue;
            ++walked;
            m_units = units;
            const QString root = m_base.filePath(QString::number(n));
            m_queue = root + QStringLiteral("/queue");
            g_queueFolder = m_queue;
            m_txt = root + QStringLiteral("/txt");
            QDir().mkpath(m_queue);
            m_photos = {QStringLiteral("a_4x6.jpg"), QStringLiteral("b_4x6.jpg"), QStringLiteral("c_4x6.jpg"),
                        QStringLiteral("d_4x6.jpg")};
            World world;
            for (int k = 0; k < 2; ++k) {
                Printer &p = world.printers[k];
                p.serial = s_printers[k];
                p.model = units.otherModel ? "VT450" : "VT15";
                p.buffers = units.buffers[k];
                p.printMs = units.printMs;
                p.countsAtStart = units.countsAtStart;
                if (p.buffers == 0) {
                    p.buffers = 2;
                    p.connected = false;
                    p.awaySince = 1000000;
                }
            }
            g_world = &world;
            g_now = 1000000;
            {
                Station station;
                start(station);
                // The photos come one after the other: before the first
                // step, the third, the fifth and the eleventh.
                for (int i = 0; i < length; ++i) {
                    if (i == 0 || i == 2 || i == 4 || i == 10)
                        QVERIFY(queuePhoto(station, m_photos.at(i == 10 ? 3 : i / 2)));
                    step(station, sequence.at(i), params.at(i));
                }
                settleDown(station);
                finish(station);
                station.queue.reset();
                g_queue = nullptr;
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!world.broken.isEmpty()) {
                ++brokeRule;
                QStringList names;
                for (int i = 0; i < sequence.size(); ++i)
                    names << QStringLiteral("%1(%2)").arg(QLatin1String(s_eventNames[sequence.at(i)])).arg(params.at(i));
                QSet<QString> kinds;
                for (QString rule : std::as_const(world.broken)) {
                    rule.replace(QRegularExpression(QStringLiteral("[abcd]_4x6\\.jpg")), QStringLiteral("<photo>"));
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
                    qWarning().noquote() << "sequence" << n << "broke a rule:"
                                         << QStringLiteral("units %1/%2/%3/%4/%5:")
                                                .arg(units.buffers[0])
                                                .arg(units.buffers[1])
                                                .arg(int(units.otherModel))
                                                .arg(units.printMs)
                                                .arg(int(units.countsAtStart))
                                         << names.join(QLatin1String(", ")) << "->"
                                         << world.broken.join(QLatin1String("; "));
                    qInstallMessageHandler(eventsOnly);
                }
            }
            g_world = nullptr;
            QDir(root).removeRecursively();
        }
        qInstallMessageHandler(previous);
        DurableFile::s_refuseSeam = nullptr;
        DurableFile::s_writeSeam = nullptr;
        DurableFile::s_writtenSeam = nullptr;
        PageFate::s_reachedSeam = nullptr;
        ZovInterface::s_pageSentHook = nullptr;
        const QMap<QString, long long> table = reachTable();
        printReach(table, g_otherEvents);
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            std::printf("  %d sequences: %s\n", it.value(), qPrintable(it.key()));
        std::printf("walked %d sequences, %d broke a rule\n", walked, brokeRule);
        std::fflush(stdout);
        // A copy's share, or one sequence, need not reach everything.
        if (!qEnvironmentVariableIsSet("ZOV_WALK_SLICE") && only < 0 && replay.isEmpty()) {
            const QStringList missing = unreached(table);
            std::printf("%s\n", missing.isEmpty() ? "every decision and event was reached"
                                                  : qPrintable(QStringLiteral("never reached: ")
                                                               + missing.join(QStringLiteral("; "))));
            std::fflush(stdout);
            QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("never reached: ") + missing.join(QStringLiteral("; "))));
        }
        // A copy's share is judged by the walk that started it.
        if (qEnvironmentVariableIsSet("ZOV_WALK_SLICE"))
            return;
        QMap<QString, int> counted;
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            counted.insert(it.key(), it.value());
        judge(counted, brokeRule);
    }

private:
    static constexpr int s_length = 18;
    static constexpr int s_defaultSequences = 40000;
};

QTEST_GUILESS_MAIN(TestPageFateWalk)

#include "tst_pagefate_walk.moc"
