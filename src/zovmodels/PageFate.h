#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The one owner of what became of the pages of the print files: every
// state a file's page passes through between the queue and the printer,
// each change a function below with what holds once it returns. The disk
// side is the file's record (PreparedFileRecord): what this type keeps in
// memory is only what a stop may lose without harm, because a start reads
// the same states back from the records (Found); the printers blocked
// while they may hold a page's planes have a file of their own
// (KeepBlockedIn).
//
//   Owed        nothing of the file is on its way; the record's count stands
//   Proven      the record was rewritten right before a page: it can be written
//   Marked      the record says the page is on its way (prints, printer, the
//               printer's life counter before it): START may go at any moment
//   Held        the page's planes are in the printer without START, because
//               the mark could not be written; nothing else goes to that
//               printer until the mark is written and START follows (a
//               printer away for giveUpMs: the page is given up, Owed, and
//               the printer blocked while it may hold the planes)
//   Uncertain   START was attempted and its outcome is unknown (or a start
//               found the mark): the printer's life counter decides
//   CountOwed   prints reached a printer but their count is not on the disk
//               yet; the mark stays there and covers them across a stop
//
// "Counted" is no state of its own: a count written takes the file back to
// Owed. A page is open on a printer while it is Held or Uncertain.
// Safe to use from any thread.
class PageFate
{
    // Its texts are the print queue's: the events it says are the queue's own.
    Q_DECLARE_TR_FUNCTIONS(ZovPrintQueue)

public:
    enum State { Owed, Proven, Marked, Held, Uncertain, CountOwed };
    // What the printer's life counter said about an uncertain page.
    enum Verdict {
        Grew,    // it rose by what the page adds: the page printed
        Still,   // it did not move: the page did not print
        Unknown, // it could not tell (Why says how): the page may have printed
    };
    // Why a page is decided without the printer's word that it printed or not.
    enum Why {
        ByCounter,     // the counter told (Grew or Still)
        Unreadable,    // the counter could not be read, or was not read before the page
        WentBack,      // the counter is below what it was before the page
        OtherGrowth,   // it grew by another amount than the page adds
        LongAbsence,   // the printer was not connected for s_giveUpMs
        StartsSpent,   // START alone went s_startAloneTries times and never arrived
        MovedWhileBlocked, // the counter moved while the printer, blocked, held the page's planes
        GrewWhenEmpty, // it grew after a reading had shown the printer holding
                       // nothing at the page's counter: a print of its own,
                       // or that reading was wrong
        NotKnownBefore, // it is read, but where it stood before the page is
                       // not known (the printer was at work, or not yet
                       // read holding nothing, when the page went; or two
                       // pages' marks on one printer)
    };
    // What the printer's life counter stood at before a page, and what the
    // page adds to it as the printer counts it (-1 before: not known; 0
    // adds: not known, any growth counts as the page). With them, the
    // printer's free buffers when it holds nothing, as far as the run that
    // sent the page knew them (the most it reported; -1: not known): a
    // start that finds the page tells from it whether the printer still
    // holds the page's planes.
    struct Count
    {
        int before = -1;
        int adds = 0;
        int emptyBuffers = -1;
    };
    // What a run knows of an open page's printer now.
    struct Snapshot
    {
        bool connected = false;
        bool idle = false;       // status "idle": every page it took is counted
        int counter = -1;        // life counter (-1: not read)
        int freeBuffers = -1;    // free print buffers (-1: not read, or a reading that cannot be)
        qint64 absentMs = 0;     // how long it has not been connected
        int emptyBuffers = 0;    // its free buffers when it holds nothing, by its model (0: not known)
    };
    // The times the decision rests on, with the station's values (the page
    // spacing, the time a START may take to show and the two absences are
    // settable on ZovInterface for tests).
    struct Timing
    {
        qint64 spacingMs = 2000;  // least time between a START and a reading that may say "still"
        qint64 tellMs = 60000;    // absence after which the operator is told the page waits
        qint64 giveUpMs = 12LL * 3600 * 1000; // absence after which the page is written off
        int startAloneTries = 3;  // STARTs alone a page whose planes wait gets before its printer is blocked
        // How late a printer may show a START it took (status printing, the
        // counter moved, the buffer taken): until then an idle printer that
        // holds planes may be printing them already.
        qint64 showMs = 5000;
        // The least time after a START before a reading may decide anything.
        qint64 SettleMs() const { return qMax(spacingMs, showMs); }
    };
    enum Action {
        Wait,       // nothing now
        Finish,     // a held page: its mark, then START alone
        StartAgain, // START alone once more
        Settle,     // the page is decided (verdict, why)
        GiveUpHeld, // a held page whose printer stayed away: it never had START
        Dropped,    // a held page whose printer holds nothing now (switched off
                    // and on): it never had START, and is owed again
        BlockPrinter, // the page's planes wait in its printer, which took none
                    // of its STARTs alone: the printer takes nothing until it
                    // no longer holds them, and the page stays open
    };
    struct Step
    {
        Action action = Wait;
        Verdict verdict = Unknown;
        Why why = ByCounter;
        // Tell the operator once that the page waits for its printer.
        bool tell = false;
    };
    // Whether a printer may take a new page now, and why not.
    enum Admission {
        Admit,
        NotShownYet,   // idle, a buffer taken, its last START too recent to tell
        OpenPageOn,    // a page is open on it
        BlockedNow,    // blocked (Blocked) until it no longer holds planes
        BuffersUnread, // its free buffers were not read now (or a reading that
                       // cannot be), while its model says what it has: it
                       // waits for a reading
        PlanesWait,    // idle with planes no START followed, and no page open,
                       // in readings in a row for Timing::showMs: the
                       // caller blocks it (a held page across a stop, a
                       // page written off while it was away)
        PlanesReadOnce, // the same for a shorter time (a misread reply, or a
                       // START that shows late): it takes no page, and is
                       // read again
        EmptyReadOnce, // every buffer free after planes were seen (or at a
                       // start), in readings in a row for less than
                       // Timing::showMs, or a buffer taken meanwhile while
                       // it is at work (the page it prints, or planes):
                       // it takes no page, and is read again
        CounterUnread, // its life counter was not read now: a page sent now
                       // would be measured from a counter no reading
                       // showed (none, or one from before a new main
                       // board), and could only be written off as one
                       // that may have printed; it waits for a reading
    };
    // Why a printer is blocked.
    enum BlockReason {
        PlanesFound,    // idle with planes no START followed and no page open
        StartsLost,     // an open page's STARTs alone never arrived
        AwayWrittenOff, // its page was written off while it was away
        HeldGivenUp,    // its held page was given up while it was away
    };
    // What a blocked printer's snapshot proves.
    enum Release {
        StaysBlocked,
        Released,             // it holds no planes: every buffer free
        ReleasedCounterMoved, // the same, and its counter moved meanwhile
    };

    // Where an open page stands: one phase a page, each change a function
    // of this type (or a start's reading of the mark).
    enum Phase {
        HeldBack,     // its planes went without START (the mark could not be
                      // written): nothing else goes to its printer until the
                      // mark is written and START follows
        Measuring,    // START went, or may have: the printer's counter
                      // decides, measured from Evidence::count.before
        BlockedForIt, // its printer was blocked while it may have held the
                      // page's planes: only a printer that holds nothing
                      // decides, against Evidence::blockedAt
    };
    // What a verdict over an open page rests on, as the run that sent it
    // knew it; the page's mark stores it whole, so that a start decides
    // from the mark alone what the run knew.
    struct Evidence
    {
        Count count;
        // STARTs that went to its printer for it, as far as known (0: not known).
        int tries = 0;
        // BlockedForIt: the life counter at which the page's planes were
        // last seen in the printer (at its block, or readings in a row
        // since): a printer that holds nothing with its counter there
        // dropped them unprinted (-1: not known).
        int blockedAt = -1;
        // A reading after its last START showed the page's planes while
        // the counter stood elsewhere than `count.before`: a counter grown
        // by what the page adds no longer proves that it printed.
        bool moved = false;
        // A reading showed its printer idle, holding nothing, with the
        // counter where the page is measured from: the page was not in the
        // printer then and can print no more, so later growth of the
        // counter never makes it printed.
        bool seenEmpty = false;
        // `seenEmpty`, and the last reading of the printer showed it so,
        // with none since that ends a row (away, at work, holding planes):
        // the mark keeps it, so that a start takes its first reading of
        // the printer holding nothing there as the second in a row. The
        // station sends nothing to that printer while the page is open, so
        // that a stop between the two readings leaves them in a row.
        bool emptyRow = false;
        // Settled readings in a row after its last START showed the page's
        // planes in the printer, idle, with the counter at `count.before`,
        // for as long as a START may take to show (Timing::showMs, as START
        // alone waits for):
        // that START did not take, and the page prints no more without
        // another. Growth of the counter since (a print of the printer's
        // own while it held them, or switched off and on meanwhile) no
        // longer proves that it printed; a START alone ends this.
        bool planesHeld = false;
        // `tries` is the count of STARTs that went: true in the run that
        // made every try. A mark holds an upper bound only (written before
        // each START, which may then not go), so a page a start found says
        // "at most".
        bool triesExact = true;
        // When its last START went, or was about to, by the system's clock
        // since boot (its seconds; 0: not known): the mark keeps it, so
        // that a start knows how long that START has had to show.
        qint64 startedAt = 0;
        // The tries its mark says, as far as its last write that held
        // went: more than `tries` (the next STARTs alone are counted
        // before they are due), so that a START alone whose own count
        // cannot be written goes all the same, and the mark never says
        // fewer than went (0: not known).
        int marked = 0;
        // The counter the page is judged against in its phase.
        int Reference(Phase phase) const { return phase == BlockedForIt ? blockedAt : count.before; }
    };

    // A page open on a printer (held, or uncertain).
    struct OpenPage
    {
        QString printerSerial;
        // The files on it and their prints.
        QHash<QString, int> prints;
        // The jobs on it when it was sent in this run (none for a page a
        // start found).
        QStringList jobIds;
        Phase phase = Measuring;
        Evidence evidence;
        // STARTs alone sent to an uncertain page whose printer's counter
        // did not move while its planes are still in the printer (a page of
        // this run, whose printer took nothing since, or one a start found
        // while its printer holds planes).
        int restarts = 0;
        // Since it is open.
        qint64 openMs = 0;
        // Since its last START was attempted (-1: none in this run, a page
        // a start found).
        qint64 sinceStartMs = -1;
        // The operator was told that it waits for its printer.
        bool told = false;
        // Its printer is blocked now (as the run knows it).
        bool blocked = false;
        // Readings in a row of its printer, in this process: a reading of
        // the printer away, at work or unreadable ends a row, and so does a
        // start. Settled readings in a row that showed the page's planes: one
        // reading alone that says so while the counter moved may be a
        // misread, and gets no START alone.
        int planesReadings = 0;
        // How long settled readings in a row have shown the page's planes
        // (-1: the last did not): a START that shows later than it should
        // looks like planes without START for a while, so START alone or
        // a block waits until they have been seen for Timing::showMs.
        qint64 planesForMs = -1;
        // How long readings in a row of its printer, connected, have had
        // its counter or free buffers unread (-1: the last one had both):
        // the page waits for a reading that long at most, however long it
        // has been open.
        qint64 unreadForMs = -1;
        // The last life counter read of its printer since its last START,
        // at work or idle (-1: none, in this process): planes read later
        // with the counter unread still show that it moved.
        int counterRead = -1;
        // The life counter at which the last reading that could be read,
        // idle, showed the printer holding nothing (-1: the last did not,
        // or a reading since showed it away, at work or holding planes, or
        // a START went since): a page is decided from a printer that holds
        // nothing only by a second such reading in a row at one counter, as
        // one reply that reads every buffer free may be a misread while its
        // planes wait, and so may two with a reading of the planes between.
        int nothingAt = -1;
        // The life counter at which the last reading, idle and read, showed
        // the page's planes in the printer, settled or not, and when the
        // first of such readings in a row at that counter came (-1: the last
        // reading did not show them, or a START went since).
        int planesAt = -1;
        qint64 planesAtMs = -1;
        // The last write of its mark failed: what it says may be short of
        // the evidence, and every reading tries it again until it holds.
        bool markOwed = false;
        // Decided not to have printed while its mark could not be taken off
        // the disk (Decide): decided so again by every run until it is.
        bool stillOwed = false;
        // Its planes held after its last START are known from the list of
        // blocked printers alone (a start found it, its mark written
        // before): its printer stays on the list until its mark says so.
        bool heldByList = false;
        bool IsHeld() const { return phase == HeldBack; }
    };
    // A printer that may still hold planes no START followed (a page whose
    // STARTs alone never arrived, a page written off while the printer was
    // away, planes found at a start): it gets no new page until it reports
    // `freeBuffers`, every buffer free (it dropped them, as after it was
    // switched off and on). `counter` is its life counter when it was
    // blocked (-1: not known): one that moved meanwhile is reported.
    struct Blocked
    {
        int counter = -1;
        int freeBuffers = -1;
        // The files of a page written off while the printer was away (the
        // print queue lists the path of each one's kept copy), which
        // `counter` stood before: a printer back that holds nothing, its
        // counter still there, proves that they did not print.
        QStringList writtenOff;
        // The page open on it when it was blocked had its planes read held
        // after its last START, idle at `counter` (Evidence::planesHeld),
        // and no START went since: that page did not print and prints no
        // more without another START, whatever the counter does. The list
        // keeps it for a start whose page's mark could not say so (its
        // writes refused since), and a START alone takes it back first.
        bool planesHeld = false;
    };

    // The one decision over an open page: what its run does now, from the
    // page and a snapshot of its printer alone.
    static Step NextStep(const OpenPage &page, const Snapshot &printer, const Timing &timing);
    // The one answer to "may this printer take a new page now?", asked by
    // every path that sends planes and by the printer choice: no while a
    // page is open on it, while it is blocked, or while it is idle and
    // reports fewer free buffers than it has when empty (`emptyBuffers`),
    // which past `Timing::showMs` after its last START (`sinceStartMs`, -1:
    // none) means planes without START: once the readings in a row have
    // shown them for `Timing::showMs` (`planesReadForMs`: since the first
    // of them, -1 when the last reading did not show them) the printer is
    // blocked for them. A printer whose planes were seen (or not known,
    // after a start) takes a page only once readings in a row have shown
    // every buffer free for as long (`emptyReadForMs`: since the first of
    // them, 0 while the printer does not read so; -1 when no such wait is
    // owed): one reply that reads every buffer free proves nothing, and a
    // printer at work with a buffer taken proves nothing of its planes.
    // A printer whose life counter is not read waits for a reading as long
    // as the operator is told that a page waits for an absent printer
    // (Timing::tellMs of readings in a row so, `counterUnreadForMs`; 0:
    // the first), so that no page goes without a counter before it while
    // a reading may come, and none waits for good on a unit whose counter
    // never reads (its pages are then written off as ones that may have
    // printed, with their copy and an event).
    static Admission MayTakePage(bool pageOpen, bool blocked, const Snapshot &printer, int emptyBuffers,
                                 qint64 sinceStartMs, const Timing &timing, qint64 planesReadForMs,
                                 qint64 emptyReadForMs = -1, qint64 counterUnreadForMs = 0);
    // The one decision over a blocked printer: released once it is idle
    // with every buffer free again (as many as its model has, where known;
    // else as many as it had when it was blocked).
    static Release Review(const Blocked &blocked, const Snapshot &printer);
    // The decision over a blocked printer from a reading of it, by a run
    // or by a printer query: every reading of it comes here. One reply that
    // reads every buffer free may be a misread, and so may the next (a run
    // and a query read it a moment apart): the printer is released only by
    // the third reading in a row that shows it holding nothing, with what
    // Review says of that reading; until then, and for a printer not
    // blocked, StaysBlocked. A reading that does not show it holding
    // nothing (away too) ends the row, and so do a block and a release.
    Release ReviewReading(const QString &printerSerial, const Snapshot &printer);
    // The counter at which the planes of the page a blocked printer was
    // blocked for were last read held, once that page was decided not to
    // have printed in this run (-1: not so).
    int DecidedHeldAt(const QString &printerSerial) const;
    static constexpr int s_releaseReadings = 3;
    // A released printer's page written off while it was away did not
    // print: it holds nothing and its counter stands where it stood before
    // that page.
    static bool WrittenOffDidNotPrint(const Blocked &blocked, const Snapshot &printer);
    // The free buffers of a printer of that model when it holds nothing:
    // the figure the unit proved (`own`, BufferFigures; 0: none), else the
    // printer core's figure for its model, the same for every process (0:
    // a model not known there, whose buffers decide nothing).
    static int EmptyBuffersOf(const QString &model, int own = 0);
    // A free-buffer reading as the decisions take it: one above what the
    // printer has when it holds nothing cannot be true (a misread reply)
    // and is taken as not read (-1).
    static int FreeBuffersRead(int reading, int emptyBuffers);
    // A printer's snapshot from what was read of it, its model given as the
    // printer core names it: its empty buffers by that model (or the
    // figure the unit proved, `own`), its free buffers as the decisions
    // take them.
    static Snapshot Reading(const QString &model, bool connected, bool idle, int counter, int freeBuffers,
                            int own = 0);
    // The printer holds nothing: idle with every buffer free (false when
    // either is not known).
    static bool HoldsNothing(const Snapshot &printer, int emptyBuffers);
    // It reads every buffer free, at work or not: no planes wait in it, as
    // far as that reading goes (false when either is not known).
    static bool EveryBufferFree(const Snapshot &printer, int emptyBuffers);
    // The printer holds the planes of a page without START: idle, with
    // fewer free buffers than it has when it holds nothing (false when
    // either is not known).
    static bool HoldsPlanes(const Snapshot &printer, int emptyBuffers);
    // The verdict of the counter from what the page found before it, what it
    // adds, and the reading now (the printer idle).
    static Step Judge(const Count &count, int now);

    // For tests: told of each decision the print run and the queue carry
    // out (its kind: "action", "verdict", "why", "admission", "block",
    // "release"; its value of that enum), so that a walk can tell which it
    // reached.
    static inline std::function<void(const char *kind, int value)> s_reachedSeam;
    static void Reached(const char *kind, int value)
    {
        if (s_reachedSeam)
            s_reachedSeam(kind, value);
    }

    // Where a file's event goes (the event registry's line); replaced by tests.
    std::function<void(const QString &text)> report;
    PageFate();
    // The steady clock the open pages' times are read from, in ms (a
    // clock of this object's own by default; the checker's walks set a
    // clock of their own, right after making it).
    void SetClock(const std::function<qint64()> &clock);
    // The clock a START's time is kept by in the marks, in seconds: the
    // system's time since boot by default (CLOCK_BOOTTIME: no one sets it
    // forward, as a wall clock may be at a boot, which would make a START
    // of a moment ago look old; across a reboot it counts less than went,
    // or a time to come, the side that proves nothing). The walks set
    // their own.
    void SetBootClock(const std::function<qint64()> &clock);

    State StateOf(const QString &file) const;
    // The file is on a page open on a printer (held or uncertain): its jobs
    // stay where they are until the page is decided.
    bool IsOnOpenPage(const QString &file) const;

    // Owed or CountOwed -> Proven: the counts still owed are written, else the
    // record is rewritten as it stands (any leftover mark goes). Afterwards
    // the record holds every print that reached a printer and no mark. False
    // (one event per file until a write succeeds) when the record cannot be
    // written, and for a file whose page is open (it waits, no event).
    bool Prove(const QString &file);
    // Proven or Held -> Marked, for every file of the page, right before its
    // START (a held page is no longer open). Afterwards every file's record says the page is on its way with
    // the counter. False when one mark cannot be written (the marks already
    // written are taken back and the files keep their state), and for a
    // page of no file: a mark of nothing is no mark.
    bool Mark(const QHash<QString, int> &prints, const QString &printerSerial, const Count &count);
    // Marked -> Owed (count written) or CountOwed (its write failed): the
    // page reached the printer.
    void Sent(const QHash<QString, int> &prints);
    // Marked or Held -> Owed: the page did not go out (its mark goes; one
    // that cannot be removed is removed by the next Prove).
    void NotSent(const QHash<QString, int> &prints);
    // Proven -> Held: the page's planes stay in the printer without START.
    void Hold(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
              const Count &count);
    // Marked -> Uncertain: START went and its outcome is unknown; the mark
    // stays on the disk.
    void Doubt(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
               const Count &count);
    // Uncertain stays Uncertain: the START alone of the printer's open
    // page was sent again (counted against Timing::startAloneTries) while
    // the printer, idle, held its planes at the life counter `counter`: the
    // page is measured from there (a print of the printer's own meanwhile
    // is not taken for it).
    void Restarted(const QString &printerSerial, int counter);
    // The START alone of the printer's open page is about to go again: its
    // mark counts it first, so that the mark never says fewer tries than
    // went (a stop before it goes leaves too many; each write counts
    // STARTs ahead, Evidence::marked), and no longer says that the planes
    // were held after the last START, and then neither does the list of
    // blocked printers (Blocked::planesHeld). False when the mark could not
    // be written and that START does not go now: the mark does not count
    // it already, or may still say that the planes were held (a start would
    // take what this START printed for a page that did not print); and
    // false when the list could not be written.
    bool Restarting(const QString &printerSerial);
    // The printer's open page has its printer blocked for it, and the
    // operator was told so (the block's event).
    void BlockedFor(const QString &printerSerial);
    // A reading of the printer of an open page, taken `settled` (at least
    // the settle time after the page's last START) or not. Every reading
    // goes here, also one of the printer away, at work or unreadable: such
    // a reading ends the rows, so that readings in a row never span an
    // absence. Of an idle printer:
    //  - planes seen while the counter stood elsewhere than the page's
    //    "before" mark the page (Evidence::moved), also planes seen settled
    //    with the counter unread after a reading had shown it elsewhere;
    //  - settled readings showing the planes are counted in a row (for
    //    NextStep); from the second the page is measured from that counter
    //    (a held page keeps its count; a page BlockedForIt takes it as
    //    Evidence::blockedAt): nothing of it printed while its planes were
    //    there, and an earlier reading of "nothing held" was a misread;
    //  - a reading of nothing held at the page's reference counter is kept
    //    as Evidence::seenEmpty, in the mark too.
    void Observe(const QString &printerSerial, const Snapshot &printer, bool settled);
    // A reading of a printer between runs (a printer query). It decides
    // nothing, but a row of readings never spans one that breaks it: one
    // that does not show an open page's planes (idle, counter read) ends
    // that page's rows of its planes, and one that does not show every
    // buffer free ends the row of every buffer free a printer owes before
    // it takes a page (BufferTakenBetweenRuns). Two misreads of a run, one
    // each side of a true reading of the printer's, are no row.
    void NoteReading(const QString &printerSerial, const Snapshot &printer);
    // Whether a reading between runs showed the printer without every
    // buffer free since this was last asked (asked by a run as it admits
    // the printer).
    bool BufferTakenBetweenRuns(const QString &printerSerial);
    // The operator was told that the printer's open page waits for it.
    void Told(const QString &printerSerial);
    // The printer may hold planes no START followed; Unblock when it no
    // longer does. With a file set (KeepBlockedIn), each change is written
    // to it before these return; a write that fails is logged, the list in
    // memory stands (a printer stays blocked in this run all the same) and
    // the write is made again by every later change and WriteBlockedAgain
    // until it holds. What the operator must hear of the change (`say`) is
    // said and made lasting in the event registry before the list is
    // written, one change at a time: a start takes every block it reads as
    // said, and a stop between the two at worst says it again. A page open
    // on the printer goes BlockedForIt, its mark with it; the files of a
    // page written off while the printer was away are kept with those the
    // block already had.
    void Block(const QString &printerSerial, const Blocked &blocked,
               const std::function<void()> &say = nullptr);
    // False when the printer was not blocked (released already), and when
    // a page open on it knows that its planes were held from the list alone
    // (OpenPage::heldByList) and its mark still cannot be written: the
    // printer stays on the list until it can. `say` then is not called.
    bool Unblock(const QString &printerSerial, const std::function<void()> &say = nullptr);
    bool IsBlocked(const QString &printerSerial) const;
    QHash<QString, Blocked> BlockedPrinters() const;
    // Printers released (Unblock) while the list without them could not be
    // written yet: a stop now would find them blocked at the counter of
    // their block, and a page sent to one meanwhile would move that
    // counter, which the next release would then say moved while it was
    // blocked. They take no page until a write of the list holds.
    QSet<QString> ReleasesUnwritten() const;
    // Writes the blocked printers' file again when its last write failed.
    void WriteBlockedAgain();
    // Keeps the blocked printers in `path` across stops: the printers it
    // lists are blocked from now on (a line that cannot be read is
    // skipped), and every change is written there. A file that is not the
    // station's own (a link, a FIFO, another user's) or larger than any
    // list the station writes is not read: it is put aside under a name of
    // its own, with one event, and never written over.
    void KeepBlockedIn(const QString &path);
    // Owed -> Uncertain for a file whose record holds a mark with a
    // counter (a stop came between the mark and the page's end); true when
    // it did. A file already known is left as it is.
    bool Found(const QString &file);
    // Uncertain -> Owed: Grew counts the page's prints (CountOwed when the
    // write fails), Still takes the mark back, Unknown counts them as well
    // (the caller has kept a copy and told the operator). Returns the prints
    // counted as printed. Still first takes the file out of the files a
    // block kept as written off (the station prints it again, no release
    // asks for it by hand), then the mark off the disk: when that fails the
    // file stays Uncertain on its open page, -1 is returned and every run
    // decides it so again until the mark goes; what the operator is told
    // of the page comes after.
    int Decide(const QString &file, Verdict verdict);
    // The file is gone (printed and released, or dropped): forgotten.
    void Forget(const QString &file);

    // The pages open on printers, by printer serial number.
    QHash<QString, OpenPage> OpenPages() const;

private:
    struct Entry
    {
        State state = Owed;
        // CountOwed: what the record must say once written. Kept as that
        // value, not as prints still to subtract, because the failed write
        // may have reached the disk all the same.
        int countedTo = -1;
    };
    // What the operator is told of a record that could not be written.
    enum Unwritten {
        NotPrinted,    // the page did not go: it waits
        PrintedCount,  // the page came out and only its count waits
        MaybeCount,    // the page may have printed (written off) and its count waits
    };
    void reportOnce(const QString &file, const QString &error, Unwritten what = NotPrinted);
    void written(const QString &file);
    void closeOpen(const QString &file);
    // Takes the file out of every block's files written off while its
    // printer was away, and writes the list when one had it.
    void dropWrittenOff(const QString &file);
    // Writes the blocked printers to their file, when there is one (the
    // caller holds m_blockedWriteMutex).
    void writeBlocked();
    // Says an event and waits until the event registry holds it.
    static void sayLasting(const std::function<void()> &say);
    // Writes the marks of an open page's files again with what it is now
    // measured from (the caller holds the mutex).
    // False when a mark could not be written.
    bool remark(OpenPage &page);
    // A page open on the printer from now on (the caller holds the mutex).
    OpenPage openPage(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial);

    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    QHash<QString, OpenPage> m_open;
    QHash<QString, Blocked> m_blocked;
    // Printers read between runs without every buffer free since a run
    // last asked (NoteReading).
    QSet<QString> m_bufferTakenBetweenRuns;
    // Blocked printers whose readings in a row have shown them holding
    // nothing: how many.
    QHash<QString, int> m_emptyReadings;
    // Blocked printers whose page, blocked for, was decided not to have
    // printed: the counter its planes were last read held at (what moved
    // the counter before it were prints of the printer's own). Memory only:
    // after a stop a release says the counter moved, the careful side.
    QHash<QString, int> m_decidedHeldAt;
    QString m_blockedFile;
    // The file does not hold the list in memory (its last write failed).
    bool m_blockedDirty = false;
    // Printers released since the last write of the list that held.
    QSet<QString> m_releasedUnwritten;
    // Held across a write of the blocked printers' file (never with
    // m_mutex waiting on it): writes go one at a time, the last one with
    // the list as it stands.
    QMutex m_blockedWriteMutex;
    // The last failed write of the blocked printers was said (once until
    // one holds); the file could be neither read nor put aside at the
    // start, and is not written over.
    bool m_blockedUnwrittenSaid = false;
    bool m_blockedFileKept = false;
    // An event for the operator (report, else the event registry's line).
    void event(const QString &text) const;
    QHash<QString, bool> m_reported;
    mutable QElapsedTimer m_clock;
    std::function<qint64()> m_clockFunction;
    std::function<qint64()> m_bootClock;
    qint64 bootSeconds() const;
    // When this owner began (nowMs): a page a start finds was sent before.
    qint64 m_bornMs = 0;
    qint64 nowMs() const;
};
