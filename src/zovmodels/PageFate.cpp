#include "PageFate.h"

#include "DurableFile.h"
#include "EventRegistry.h"
#include "FileSystemHelper.h"
#include "PreparedFileRecord.h"

#include "zov_core.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUrl>

#include <time.h>


namespace {
// The most the blocked printers' file may hold when written: a line takes
// at most about 400 bytes (a serial number of up to 128 characters,
// percent-encoded, and two numbers), so this is some 2,500 printers. A
// start reads a quarter of it at most, so that the list it read always
// leaves room for the blocks of its run.
constexpr qint64 s_blockedFileMaxBytes = 1024 * 1024;
constexpr qint64 s_blockedFileReadMaxBytes = s_blockedFileMaxBytes / 4;
// The files of a page written off while its printer was away, as a start
// takes them: a page holds a few prints, each named by the path of its
// kept copy.
constexpr int s_writtenOffMaxFiles = 64;
constexpr int s_pathMaxBytes = 4096;
// The line of a blocked printer's page written off while it was away:
// the key, the printer's serial number, then the files' names.
const QByteArray s_writtenOffKey = "#written-off";
// The line of a blocked printer whose page's planes were read held after
// that page's last START (Blocked::planesHeld): the key, then the serial.
const QByteArray s_planesHeldKey = "#planes-held";
// The STARTs alone a page's mark counts ahead of those that went (each
// write of the mark): a START alone whose own count cannot be written goes
// when the last write that held counted it, so that a failing disk holds
// back no START the mark covers.
constexpr int s_triesAhead = 2;
} // namespace

PageFate::PageFate()
{
    m_clock.start();
}

void PageFate::SetClock(const std::function<qint64()> &clock)
{
    QMutexLocker locker(&m_mutex);
    m_clockFunction = clock;
    m_bornMs = nowMs();
}

void PageFate::SetBootClock(const std::function<qint64()> &clock)
{
    QMutexLocker locker(&m_mutex);
    m_bootClock = clock;
}

qint64 PageFate::bootSeconds() const
{
    if (m_bootClock)
        return m_bootClock();
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    return qint64(now.tv_sec);
}

qint64 PageFate::nowMs() const
{
    return m_clockFunction ? m_clockFunction() : m_clock.elapsed();
}

PageFate::State PageFate::StateOf(const QString &file) const
{
    QMutexLocker locker(&m_mutex);
    return m_entries.value(file).state;
}

bool PageFate::IsOnOpenPage(const QString &file) const
{
    QMutexLocker locker(&m_mutex);
    const State state = m_entries.value(file).state;
    return state == Held || state == Uncertain;
}

void PageFate::reportOnce(const QString &file, const QString &error, Unwritten what)
{
    if (m_reported.value(file))
        return;
    m_reported.insert(file, true);
    qWarning().noquote() << "ZovPrintQueue record not written:" << file << error;
    // A page that came out is said as such: the operator waits for no print
    // that came already.
    const QString text = what == MaybeCount
                             ? tr("A page of the print file %1 may have printed, and its count could not be written "
                                  "(%2). That print is not made again; the file's other prints wait until the count "
                                  "can be written")
                                   .arg(QFileInfo(file).fileName(), error)
                         : what == PrintedCount
                             ? tr("A page of the print file %1 printed, but its count could not be written (%2). "
                                  "That print is not made again; the file's other prints wait until the count "
                                  "can be written")
                                   .arg(QFileInfo(file).fileName(), error)
                             : tr("The print file %1 is not printed for now: its record could not be "
                                  "written (%2). It waits and prints once the record can be written")
                                   .arg(QFileInfo(file).fileName(), error);
    if (report)
        report(text);
    else
        qWarning().noquote() << "EVTREG_" << text;
}

void PageFate::written(const QString &file)
{
    if (m_reported.remove(file))
        qDebug().noquote() << "ZovPrintQueue record written again:" << file;
}

bool PageFate::Prove(const QString &file)
{
    QMutexLocker locker(&m_mutex);
    Entry &entry = m_entries[file];
    if (entry.state == Held || entry.state == Uncertain)
        return false;
    const PreparedFileRecord::Change change = entry.state == CountOwed
                                                  ? PreparedFileRecord::SetCounted(file, entry.countedTo)
                                                  : PreparedFileRecord::ClearSending(file);
    if (change.Failed()) {
        reportOnce(file, change.error, entry.state == CountOwed ? PrintedCount : NotPrinted);
        return false;
    }
    entry.state = Proven;
    entry.countedTo = -1;
    written(file);
    return true;
}

bool PageFate::Mark(const QHash<QString, int> &prints, const QString &printerSerial, const Count &count)
{
    QMutexLocker locker(&m_mutex);
    if (prints.isEmpty())
        return false;
    QStringList marked;
    for (auto it = prints.cbegin(); it != prints.cend(); ++it) {
        const PreparedFileRecord::Change change =
            PreparedFileRecord::MarkSending(it.key(), it.value(), printerSerial, count.before, count.adds,
                                            count.emptyBuffers, 1 + s_triesAhead,
                                            PreparedFileRecord::Sending::s_notBlocked, false, false,
                                            bootSeconds());
        // A mark that failed may be on the disk all the same (only the
        // folder's flush failed): it goes with the others, so that no start
        // takes this page for one that may have printed.
        marked.append(it.key());
        if (change.Failed()) {
            reportOnce(it.key(), change.error);
            for (const QString &file : std::as_const(marked))
                PreparedFileRecord::ClearSending(file);
            return false;
        }
        written(it.key());
    }
    // A held page is held no more: its START follows.
    for (const QString &file : std::as_const(marked)) {
        m_entries[file].state = Marked;
        closeOpen(file);
    }
    return true;
}

void PageFate::closeOpen(const QString &file)
{
    // A page is open while one of its files is.
    for (auto it = m_open.begin(); it != m_open.end();) {
        it->prints.remove(file);
        if (it->prints.isEmpty())
            it = m_open.erase(it);
        else
            ++it;
    }
}

void PageFate::Sent(const QHash<QString, int> &prints)
{
    QMutexLocker locker(&m_mutex);
    for (auto it = prints.cbegin(); it != prints.cend(); ++it) {
        Entry &entry = m_entries[it.key()];
        closeOpen(it.key());
        // A count still owed is lowered from what it must come to, never
        // from the record, which may or may not hold it.
        const PreparedFileRecord::Change change =
            entry.countedTo >= 0 ? PreparedFileRecord::SetCounted(it.key(), qMax(0, entry.countedTo - it.value()))
                                 : PreparedFileRecord::CountPrinted(it.key(), it.value());
        if (!change.Failed()) {
            entry.state = Owed;
            entry.countedTo = -1;
            written(it.key());
            continue;
        }
        // The page's mark stays in the record and covers these prints
        // across a stop; the file's next page waits until they are counted.
        entry.state = CountOwed;
        entry.countedTo = change.left;
        reportOnce(it.key(), change.error, PrintedCount);
    }
}

void PageFate::NotSent(const QHash<QString, int> &prints)
{
    QMutexLocker locker(&m_mutex);
    for (auto it = prints.cbegin(); it != prints.cend(); ++it) {
        Entry &entry = m_entries[it.key()];
        closeOpen(it.key());
        PreparedFileRecord::ClearSending(it.key());
        if (entry.state != CountOwed)
            entry.state = Owed;
    }
}

PageFate::OpenPage PageFate::openPage(const QHash<QString, int> &prints, const QStringList &jobIds,
                                     const QString &printerSerial)
{
    OpenPage page;
    page.printerSerial = printerSerial;
    page.prints = prints;
    page.jobIds = jobIds;
    page.openMs = nowMs();
    return page;
}

void PageFate::Hold(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
                    const Count &count)
{
    QMutexLocker locker(&m_mutex);
    OpenPage page = openPage(prints, jobIds, printerSerial);
    page.phase = HeldBack;
    page.evidence.count = count;
    // A mark written for a START that could not go is taken back.
    for (auto it = prints.cbegin(); it != prints.cend(); ++it) {
        if (m_entries[it.key()].state == Marked)
            PreparedFileRecord::ClearSending(it.key());
        m_entries[it.key()].state = Held;
    }
    m_open.insert(printerSerial, page);
}

void PageFate::Doubt(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
                     const Count &count)
{
    QMutexLocker locker(&m_mutex);
    OpenPage page = openPage(prints, jobIds, printerSerial);
    page.evidence.count = count;
    page.sinceStartMs = page.openMs;
    page.evidence.startedAt = bootSeconds();
    // Its first START went (or may have); its mark counts more ahead (Mark).
    page.evidence.tries = 1;
    page.evidence.marked = 1 + s_triesAhead;
    for (auto it = prints.cbegin(); it != prints.cend(); ++it)
        m_entries[it.key()].state = Uncertain;
    m_open.insert(printerSerial, page);
}

bool PageFate::Restarting(const QString &printerSerial)
{
    QMutexLocker writing(&m_blockedWriteMutex);
    QMutexLocker locker(&m_mutex);
    auto page = m_open.find(printerSerial);
    if (page == m_open.end())
        return true;
    // The mark counts this START before it goes; the run's own count
    // grows only once it went (Restarted).
    OpenPage counted = *page;
    counted.evidence.tries = qMin(page->evidence.tries + 1, PreparedFileRecord::Sending::s_maxTries);
    // This START may take: the mark no longer says that the planes were
    // held after the last one.
    counted.evidence.planesHeld = false;
    counted.evidence.startedAt = bootSeconds();
    if (remark(counted)) {
        page->evidence.marked = counted.evidence.marked;
        page->heldByList = false;
        // Nor does the list of blocked printers, before it goes: a start
        // would take the page printed by it for one that did not print.
        // When that write fails, it does not go now (the mark counts a
        // START ahead, as a mark may).
        const auto block = m_blocked.find(printerSerial);
        if (block == m_blocked.end() || !block->planesHeld)
            return true;
        block->planesHeld = false;
        locker.unlock();
        writeBlocked();
        locker.relock();
        if (!m_blockedDirty)
            return true;
        const auto again = m_blocked.find(printerSerial);
        if (again != m_blocked.end())
            again->planesHeld = true;
        return false;
    }
    // The mark may still say that the planes were held after the last
    // START (or the list of blocked printers does, which it then still
    // says): with this one gone, a start would take the page printed by it
    // for one that did not print, and print it again. It waits until the
    // mark can be written.
    if (page->evidence.planesHeld)
        return false;
    // The last write of the mark that held counted this START ahead: it
    // goes. Else it does not (a start that finds a mark short of it could
    // not know), but for a page a start found: its mark counted nothing
    // ahead for this process, and holding its START back while the disk
    // fails leaves its planes in the printer for whatever comes (a switch
    // off and on, a print of the printer's own, another stop); it goes,
    // and its mark is short of it only until a write holds again.
    return page->evidence.marked >= counted.evidence.tries || page->jobIds.isEmpty();
}

void PageFate::Restarted(const QString &printerSerial, int counter)
{
    QMutexLocker locker(&m_mutex);
    auto page = m_open.find(printerSerial);
    if (page == m_open.end())
        return;
    Evidence &evidence = page->evidence;
    ++page->restarts;
    evidence.tries = qMin(evidence.tries + 1, PreparedFileRecord::Sending::s_maxTries);
    page->sinceStartMs = nowMs();
    evidence.startedAt = bootSeconds();
    // Readings before this START say nothing of what follows it.
    page->planesReadings = 0;
    page->planesForMs = -1;
    page->counterRead = -1;
    page->nothingAt = -1;
    page->planesAt = -1;
    // Sent while the printer held its planes at the counter of its block:
    // measured from the START alone now, like any page.
    if (page->phase == BlockedForIt && counter >= 0 && counter == evidence.blockedAt) {
        page->phase = Measuring;
        evidence.blockedAt = -1;
    }
    // The printer held the planes, idle: nothing of the page was counted.
    // A page of this run sent before any reading of the printer holding
    // nothing is measured from here too; the marks of two pages a start
    // found (no count of their own) stay undecided by the counter.
    // A page a start found with its planes held after its last START is
    // one page: its planes are what this START prints.
    if (counter >= 0 && (evidence.count.before >= 0 || !page->jobIds.isEmpty() || evidence.planesHeld)) {
        evidence.count.before = counter;
        evidence.moved = false;
        evidence.seenEmpty = false;
    }
    // This START may take: the planes read before it prove nothing of what follows.
    evidence.planesHeld = false;
    evidence.emptyRow = false;
    remark(*page);
}

void PageFate::BlockedFor(const QString &printerSerial)
{
    QMutexLocker locker(&m_mutex);
    auto page = m_open.find(printerSerial);
    if (page != m_open.end()) {
        page->blocked = true;
        // The block's event asked for the printer to be switched off and on.
        page->told = true;
    }
}

void PageFate::Observe(const QString &printerSerial, const Snapshot &printer, bool settled)
{
    QMutexLocker locker(&m_mutex);
    auto page = m_open.find(printerSerial);
    if (page == m_open.end())
        return;
    Evidence &evidence = page->evidence;
    // Its mark fell short of the evidence when a write failed: written
    // again, so that a start after a stop knows what this run knew.
    if (page->markOwed)
        remark(*page);
    const int empty = printer.emptyBuffers > 0 ? printer.emptyBuffers : evidence.count.emptyBuffers;
    // Connected and not read: kept as the time of the first of such
    // readings in a row (OpenPages says how long ago).
    const bool unread = printer.counter < 0 || (empty > 0 && printer.freeBuffers < 0);
    if (!printer.connected || !unread)
        page->unreadForMs = -1;
    else if (page->unreadForMs < 0)
        page->unreadForMs = nowMs();
    if (printer.connected && printer.counter >= 0)
        page->counterRead = printer.counter;
    // Its planes there, idle, no START on its way, after the counter was
    // read elsewhere than the page's "before": that growth was not the
    // page, though the counter cannot be read now.
    if (settled && printer.counter < 0 && HoldsPlanes(printer, empty) && page->phase == Measuring
        && evidence.count.before >= 0 && page->counterRead >= 0 && page->counterRead != evidence.count.before
        && !evidence.moved) {
        evidence.moved = true;
        remark(*page);
    }
    // Away, at work or unreadable: what the printer holds is not known
    // now, and the rows end; but for a reading of nothing held, which only
    // a reading away, at work or of the planes ends: one that could not be
    // read (its counter or buffers not read, or a reply that cannot be)
    // says nothing against it.
    if (!printer.connected || !printer.idle || unread) {
        page->planesReadings = 0;
        page->planesForMs = -1;
        if (!printer.connected || (!printer.idle && !unread) || HoldsPlanes(printer, empty))
            page->nothingAt = -1;
        page->planesAt = -1;
        // The row of readings of nothing held ends here: so says the mark.
        if (evidence.emptyRow && page->nothingAt < 0) {
            evidence.emptyRow = false;
            remark(*page);
        }
        return;
    }
    const Evidence was = evidence;
    const bool planes = HoldsPlanes(printer, empty);
    if (planes && page->phase == Measuring && evidence.count.before >= 0 && printer.counter != evidence.count.before)
        evidence.moved = true;
    page->nothingAt = HoldsNothing(printer, empty) ? printer.counter : -1;
    // Its planes there at one counter, read so in a row at two moments,
    // settled or not: the page had not printed while the counter stood
    // there, whatever the counter did before (a new main board, a print of
    // the printer's own). A START still on its way prints it from that
    // counter on, so the page is measured from there, and a printer that
    // later holds nothing there dropped its planes unprinted. The counter
    // moved since the page's "before" (`moved` stays): growth by what the
    // page adds still proves nothing, and the mark keeps no counter, as a
    // start cannot know whether the planes were then held as long as a
    // START may take to show.
    if (planes && page->planesAt == printer.counter && nowMs() > page->planesAtMs && page->phase == Measuring
        && (evidence.count.before >= 0 || !page->jobIds.isEmpty()) && evidence.count.before != printer.counter) {
        evidence.count.before = printer.counter;
        evidence.moved = true;
        evidence.seenEmpty = false;
    }
    if (!planes) {
        page->planesAt = -1;
    } else if (page->planesAt != printer.counter) {
        page->planesAt = printer.counter;
        page->planesAtMs = nowMs();
    }
    if (HoldsNothing(printer, empty)) {
        page->planesReadings = 0;
        page->planesForMs = -1;
        const int reference = evidence.Reference(page->phase);
        if (page->phase != HeldBack && reference >= 0 && printer.counter == reference)
            evidence.seenEmpty = true;
    } else if (settled) {
        // Within the time a START may take to show, planes in the printer
        // may be a page whose START is on its way: such a reading counts
        // for nothing else.
        page->planesReadings = planes ? page->planesReadings + 1 : 0;
        // Kept as the time of the first of them (OpenPages says how long ago).
        if (!planes)
            page->planesForMs = -1;
        else if (page->planesForMs < 0)
            page->planesForMs = nowMs();
        // Its planes are there, read twice in a row: nothing of the page
        // printed so far, and a reading of nothing held was wrong. A page
        // judged against its printer's block is judged against this
        // counter from now on; the marks of two pages a start found keep
        // none.
        if (planes && page->planesReadings >= 2 && page->phase != HeldBack) {
            evidence.seenEmpty = false;
            if (page->phase == BlockedForIt) {
                evidence.blockedAt = printer.counter;
            } else if (evidence.count.before >= 0 || !page->jobIds.isEmpty()) {
                evidence.count.before = printer.counter;
                evidence.moved = false;
                // Read so for as long as a START may take to show (what
                // START alone waits for), or now that its START has had
                // that long to show (a START that took would have shown
                // between the two readings): that START did not take, and
                // the page prints no more until another goes.
                const qint64 startedAt = page->sinceStartMs >= 0 ? page->sinceStartMs : page->openMs;
                if (nowMs() - page->planesForMs >= Timing().showMs
                    || nowMs() - startedAt >= Timing().SettleMs() + Timing().showMs)
                    evidence.planesHeld = true;
            }
        }
    }
    // This reading showed the printer holding nothing where the page is
    // measured from: the next one so is the second in a row, also after a
    // stop.
    const int reference = evidence.Reference(page->phase);
    evidence.emptyRow = evidence.seenEmpty && reference >= 0 && page->nothingAt == reference;
    if (evidence.count.before != was.count.before || evidence.blockedAt != was.blockedAt
        || evidence.moved != was.moved || evidence.seenEmpty != was.seenEmpty
        || evidence.planesHeld != was.planesHeld || evidence.emptyRow != was.emptyRow)
        remark(*page);
}

void PageFate::NoteReading(const QString &printerSerial, const Snapshot &printer)
{
    QMutexLocker locker(&m_mutex);
    if (!printer.connected)
        return;
    if (!EveryBufferFree(printer, printer.emptyBuffers))
        m_bufferTakenBetweenRuns.insert(printerSerial);
    auto page = m_open.find(printerSerial);
    if (page == m_open.end())
        return;
    const int empty = printer.emptyBuffers > 0 ? printer.emptyBuffers : page->evidence.count.emptyBuffers;
    // Memory only, as Observe keeps these rows: what the mark says stays.
    if (printer.counter < 0 || !HoldsPlanes(printer, empty)) {
        page->planesReadings = 0;
        page->planesForMs = -1;
        page->planesAt = -1;
    }
}

bool PageFate::BufferTakenBetweenRuns(const QString &printerSerial)
{
    QMutexLocker locker(&m_mutex);
    return m_bufferTakenBetweenRuns.remove(printerSerial);
}

bool PageFate::remark(OpenPage &page)
{
    // What a start will find: the page's evidence whole, the counter it
    // is measured from left out where growth proves nothing (an older
    // version then keeps its copy as a page that may have printed). A held
    // page has no mark.
    if (page.phase == HeldBack)
        return true;
    const Evidence &evidence = page.evidence;
    const int before = evidence.moved ? -1 : evidence.count.before;
    // STARTs alone ahead: counted before they are due, so that one whose
    // own count cannot be written goes all the same.
    const int tries =
        qMin(qMax(evidence.tries + s_triesAhead, evidence.marked), PreparedFileRecord::Sending::s_maxTries);
    bool written = true;
    for (auto it = page.prints.cbegin(); it != page.prints.cend(); ++it) {
        const PreparedFileRecord::Change change = PreparedFileRecord::MarkSending(
            it.key(), it.value(), page.printerSerial, before, evidence.count.adds, evidence.count.emptyBuffers,
            tries, page.phase == BlockedForIt ? qMax(-1, evidence.blockedAt) : PreparedFileRecord::Sending::s_notBlocked,
            evidence.seenEmpty, evidence.planesHeld, evidence.startedAt, evidence.emptyRow);
        if (change.Failed()) {
            written = false;
            qWarning().noquote() << "PageFate: the mark of" << it.key() << "could not be brought up to date ("
                                 << change.error << "): a start measures its page from the counter before";
        }
    }
    // What every file's mark says now (one that failed may say less).
    if (written) {
        page.evidence.marked = tries;
        page.heldByList = false;
    }
    page.markOwed = !written;
    return written;
}

void PageFate::Told(const QString &printerSerial)
{
    QMutexLocker locker(&m_mutex);
    auto page = m_open.find(printerSerial);
    if (page != m_open.end())
        page->told = true;
}

void PageFate::sayLasting(const std::function<void()> &say)
{
    if (!say)
        return;
    say();
    QString error;
    if (!eventRegistry().MakeLasting(&error))
        qWarning().noquote() << "PageFate: an event may not last a stop:" << error;
}

void PageFate::Block(const QString &printerSerial, const Blocked &blocked, const std::function<void()> &say)
{
    QMutexLocker writing(&m_blockedWriteMutex);
    QMutexLocker locker(&m_mutex);
    // A page open on it is judged against the counter from now on, its
    // mark too: the block's fact outlives a list that cannot be written.
    auto page = m_open.find(printerSerial);
    // Its planes read held after its last START at the block's counter:
    // the list says so too, as the page's mark may not be written.
    // A block whose counter is not known (its printer away) is of this
    // page alone: no page goes to a blocked printer.
    const bool planesHeld = page != m_open.end() && page->phase != HeldBack && page->evidence.planesHeld
                            && (blocked.counter < 0 || blocked.counter == page->evidence.count.before);
    if (page != m_open.end() && page->phase == Measuring) {
        page->phase = BlockedForIt;
        page->evidence.blockedAt = blocked.counter;
        page->evidence.seenEmpty = false;
        page->evidence.emptyRow = false;
        remark(*page);
    }
    const auto known = m_blocked.constFind(printerSerial);
    Blocked merged = blocked;
    merged.planesHeld = blocked.planesHeld || planesHeld;
    if (known != m_blocked.cend()) {
        // Blocked already: the counter and buffers of the first block stand,
        // and files written off while it was away stay with it, also when
        // a later block comes on top.
        merged = known.value();
        for (const QString &file : blocked.writtenOff) {
            if (!merged.writtenOff.contains(file))
                merged.writtenOff.append(file);
        }
        if (merged.writtenOff == known->writtenOff)
            return;
    }
    locker.unlock();
    sayLasting(say);
    locker.relock();
    m_blocked.insert(printerSerial, merged);
    m_emptyReadings.remove(printerSerial);
    m_decidedHeldAt.remove(printerSerial);
    locker.unlock();
    writeBlocked();
}

bool PageFate::Unblock(const QString &printerSerial, const std::function<void()> &say)
{
    QMutexLocker writing(&m_blockedWriteMutex);
    {
        QMutexLocker locker(&m_mutex);
        if (!m_blocked.contains(printerSerial))
            return false;
        // Its page's planes held after its last START are on the list
        // alone: the list keeps them until the page's mark says so.
        auto page = m_open.find(printerSerial);
        if (page != m_open.end() && page->heldByList && !remark(*page))
            return false;
    }
    sayLasting(say);
    {
        QMutexLocker locker(&m_mutex);
        m_blocked.remove(printerSerial);
        m_emptyReadings.remove(printerSerial);
        m_decidedHeldAt.remove(printerSerial);
    }
    writeBlocked();
    QMutexLocker locker(&m_mutex);
    if (m_blockedDirty)
        m_releasedUnwritten.insert(printerSerial);
    return true;
}

QSet<QString> PageFate::ReleasesUnwritten() const
{
    QMutexLocker locker(&m_mutex);
    return m_releasedUnwritten;
}

bool PageFate::IsBlocked(const QString &printerSerial) const
{
    QMutexLocker locker(&m_mutex);
    return m_blocked.contains(printerSerial);
}

void PageFate::WriteBlockedAgain()
{
    QMutexLocker writing(&m_blockedWriteMutex);
    {
        QMutexLocker locker(&m_mutex);
        if (!m_blockedDirty)
            return;
    }
    writeBlocked();
}

// One line a printer: its serial number (percent-encoded: it comes from the
// printer), the counter and the free buffers, separated by tabs.
void PageFate::writeBlocked()
{
    QString path;
    QByteArray bytes;
    {
        QMutexLocker locker(&m_mutex);
        path = m_blockedFile;
        QStringList serials = m_blocked.keys();
        serials.sort();
        for (const QString &serial : std::as_const(serials)) {
            const Blocked blocked = m_blocked.value(serial);
            bytes += QUrl::toPercentEncoding(serial) + '\t' + QByteArray::number(blocked.counter) + '\t'
                     + QByteArray::number(blocked.freeBuffers) + '\n';
            if (blocked.planesHeld)
                bytes += s_planesHeldKey + '\t' + QUrl::toPercentEncoding(serial) + '\n';
            // Its page written off while it was away, on a line of its own
            // (a reader of the three fields alone skips it).
            if (!blocked.writtenOff.isEmpty()) {
                bytes += s_writtenOffKey + '\t' + QUrl::toPercentEncoding(serial);
                for (const QString &file : blocked.writtenOff)
                    bytes += '\t' + QUrl::toPercentEncoding(file);
                bytes += '\n';
            }
        }
    }
    if (path.isEmpty())
        return;
    QString error;
    // A list the next start would refuse is not written: the file keeps
    // the last list that fits (the printers stay blocked in this run).
    const bool fits = bytes.size() <= s_blockedFileMaxBytes;
    if (!fits)
        error = QStringLiteral("%1 bytes, more than the %2 a start reads").arg(bytes.size()).arg(s_blockedFileMaxBytes);
    const bool written = fits && QDir().mkpath(QFileInfo(path).absolutePath())
                         && DurableFile::WriteAtomically(path, bytes, &error);
    bool tell = false;
    {
        QMutexLocker locker(&m_mutex);
        const bool wasDirty = m_blockedDirty;
        m_blockedDirty = !written;
        // Every release so far is on the disk now.
        if (written)
            m_releasedUnwritten.clear();
        if (written && wasDirty)
            qDebug().noquote() << "PageFate: the blocked printers were written to" << path << "again";
        // Said once until a write holds again.
        tell = !written && !m_blockedUnwrittenSaid;
        m_blockedUnwrittenSaid = !written;
    }
    if (!written)
        qWarning().noquote() << "PageFate: the blocked printers could not be written to" << path << error
                             << "- they stay blocked in this run, and the file is written again until it holds";
    if (tell)
        event(tr("The list of blocked printers could not be written to %1 (%2). The printers stay blocked while the "
                 "station runs, and the list is written again until it holds")
                  .arg(QDir::toNativeSeparators(path), error));
}

void PageFate::event(const QString &text) const
{
    if (report)
        report(text);
    else
        qWarning().noquote() << "EVTREG_" << text;
}

void PageFate::KeepBlockedIn(const QString &path)
{
    QHash<QString, Blocked> read;
    // The station's own file only: never read through a link, from a FIFO,
    // nor from a file of another user; never more than a list it writes.
    QList<QByteArray> lines;
    QString error;
    const bool ok = FileSystemHelper::ReadOwnListNoFollow(path, s_blockedFileReadMaxBytes, &lines, &error);
    if (!ok) {
        // Not overwritten by the next block: it is put aside, whole, and
        // the operator learns that its printers are not known.
        qWarning().noquote() << "PageFate: the blocked printers could not be read from" << path << error;
        const QFileInfo file(path);
        QString asideError;
        const QString aside = DurableFile::RenameAside(path, file.absolutePath(),
                                                       file.completeBaseName() + QStringLiteral("-unread"),
                                                       QStringLiteral(".") + file.suffix(), &asideError);
        if (aside.isEmpty()) {
            // Kept where it is: nothing is written over it in this run.
            qWarning().noquote() << "PageFate: the unreadable blocked printers' file could not be put aside:"
                                 << asideError << "- the blocked printers are not written in this run";
            QMutexLocker locker(&m_mutex);
            m_blockedFileKept = true;
        }
        if (aside.isEmpty())
            event(tr("The list of blocked printers %1 could not be read (%2) and could not be moved aside: it stays as "
                     "it is and no blocked printer is written in it until the next start. Switch off and on every "
                     "printer that may still hold a page that did not print")
                      .arg(QDir::toNativeSeparators(path), error));
        else
            event(tr("The list of blocked printers %1 could not be read (%2) and was moved to %3. Switch off and on "
                     "every printer that may still hold a page that did not print")
                      .arg(QDir::toNativeSeparators(path), error, QDir::toNativeSeparators(aside)));
    }
    QHash<QString, QStringList> writtenOff;
    QSet<QString> planesHeld;
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.first() == s_planesHeldKey) {
            if (fields.size() == 2)
                planesHeld.insert(QUrl::fromPercentEncoding(fields[1].trimmed()));
            continue;
        }
        if (fields.first() == s_writtenOffKey && fields.size() >= 3) {
            // Files as the station writes them: a page's few, each the path
            // of its kept copy. A line of anything else is skipped whole.
            QStringList files;
            for (qsizetype i = 2; i < fields.size(); ++i) {
                const QString file = QUrl::fromPercentEncoding(fields[i].trimmed());
                if (file.isEmpty() || file.toUtf8().size() > s_pathMaxBytes || file.endsWith(QLatin1Char('/'))) {
                    files.clear();
                    break;
                }
                files.append(file);
            }
            if (files.isEmpty() || files.size() > s_writtenOffMaxFiles) {
                qDebug().noquote() << "PageFate: a written-off line of" << path << "that names no files as the"
                                   << "station writes them is skipped:" << line.left(200);
                continue;
            }
            QStringList &kept = writtenOff[QUrl::fromPercentEncoding(fields[1].trimmed())];
            kept.append(files);
            kept.removeDuplicates();
            if (kept.size() > s_writtenOffMaxFiles)
                kept = kept.mid(0, s_writtenOffMaxFiles);
            continue;
        }
        bool counterRead = false;
        bool buffersRead = false;
        const QString serial = fields.size() == 3 ? QUrl::fromPercentEncoding(fields[0].trimmed()) : QString();
        const int counter = fields.size() == 3 ? fields[1].trimmed().toInt(&counterRead) : -1;
        const int freeBuffers = fields.size() == 3 ? fields[2].trimmed().toInt(&buffersRead) : -1;
        if (serial.isEmpty() || !counterRead || !buffersRead || freeBuffers <= 0 || counter < -1) {
            qDebug().noquote() << "PageFate: a line of" << path << "that is no blocked printer is skipped:"
                               << line.left(200);
            continue;
        }
        read.insert(serial, Blocked{counter, freeBuffers, {}});
    }
    for (auto it = writtenOff.cbegin(); it != writtenOff.cend(); ++it) {
        if (read.contains(it.key()))
            read[it.key()].writtenOff = it.value();
    }
    for (const QString &serial : std::as_const(planesHeld)) {
        if (read.contains(serial))
            read[serial].planesHeld = true;
    }
    QMutexLocker locker(&m_mutex);
    m_blockedFile = m_blockedFileKept ? QString() : path;
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        if (!m_blocked.contains(it.key()))
            m_blocked.insert(it.key(), it.value());
        qDebug().noquote() << "PageFate: printer" << it.key() << "may still hold planes no START followed: it"
                           << "gets no new page until it reports" << it->freeBuffers << "free buffers";
    }
}

QHash<QString, PageFate::Blocked> PageFate::BlockedPrinters() const
{
    QMutexLocker locker(&m_mutex);
    return m_blocked;
}

bool PageFate::Found(const QString &file)
{
    QMutexLocker locker(&m_mutex);
    if (m_entries.contains(file))
        return false;
    m_entries.insert(file, Entry());
    const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
    if (!sending.PrinterDecides())
        return false;
    // Two files of one page share the printer's open page.
    OpenPage &page = m_open[sending.printerSerial];
    Evidence &evidence = page.evidence;
    page.printerSerial = sending.printerSerial;
    // What the run knew, from the mark alone.
    Evidence marked;
    marked.count = Count{sending.counter, sending.adds, sending.emptyBuffers};
    marked.tries = sending.tries;
    marked.blockedAt = sending.IsBlocked() ? sending.blockedAt : -1;
    marked.seenEmpty = sending.seenEmpty;
    marked.emptyRow = sending.emptyRow;
    marked.planesHeld = sending.planesHeld;
    marked.startedAt = sending.startedAt;
    // Its printer was blocked (before a stop) while it may have held the
    // page's planes, as its mark says, or as the list of blocked printers
    // says for a mark of an older version: judged against the counter of
    // the block.
    const auto block = m_blocked.constFind(sending.printerSerial);
    const bool blocked = sending.IsBlocked() || block != m_blocked.cend();
    if (!sending.IsBlocked() && block != m_blocked.cend()) {
        marked.blockedAt = block->counter;
        marked.seenEmpty = false;
        marked.emptyRow = false;
        // Its planes were read held after its last START at the block's
        // counter, and no START went since (a START alone takes that off
        // the list before it goes): a mark that could not be written since
        // says less than the list.
        page.heldByList = page.heldByList || (block->planesHeld && !marked.planesHeld);
        marked.planesHeld = marked.planesHeld || block->planesHeld;
    }
    if (page.prints.isEmpty()) {
        evidence = marked;
        page.phase = blocked ? BlockedForIt : Measuring;
    } else if (evidence.count.before != marked.count.before || evidence.count.adds != marked.count.adds
               || evidence.blockedAt != marked.blockedAt) {
        // Marks of one printer with other counters are of two pages (one
        // whose count was still owed, one stopped before its START): no
        // one reading tells them apart, so the printer's counter decides
        // neither.
        evidence.count = Count();
        evidence.blockedAt = -1;
        evidence.seenEmpty = false;
        evidence.emptyRow = false;
    } else {
        if (evidence.count.emptyBuffers != marked.count.emptyBuffers)
            evidence.count.emptyBuffers = -1;
        evidence.seenEmpty = evidence.seenEmpty && marked.seenEmpty;
        evidence.emptyRow = evidence.seenEmpty && evidence.emptyRow && marked.emptyRow;
        // Only when every file's mark says so (it proves the page did not
        // print: a mark that could not be brought up to date says less).
        evidence.planesHeld = evidence.planesHeld && marked.planesHeld;
        // The latest START either mark knows.
        evidence.startedAt = qMax(evidence.startedAt, marked.startedAt);
    }
    if (blocked)
        page.phase = BlockedForIt;
    // The last reading before the stop showed the printer holding nothing
    // where the page is measured from (its mark says so): the first
    // reading of a start that shows the same is the second in a row.
    const int reference = evidence.Reference(page.phase);
    page.nothingAt = evidence.seenEmpty && evidence.emptyRow && reference >= 0 ? reference : -1;
    page.prints.insert(file, sending.prints);
    evidence.tries = qMax(evidence.tries, marked.tries);
    evidence.marked = evidence.tries;
    // A mark counts each START before it goes: how many went, it does not tell.
    evidence.triesExact = false;
    // Its START, if one went, went before this owner began: that long it
    // has been open at least (its printer has shown whatever it took).
    page.openMs = m_bornMs;
    // Its mark says when its last START went: it has had that long to show
    // (a second less, for the seconds the mark counts in). A time to come
    // (a mark of an earlier boot) says nothing.
    const qint64 since = bootSeconds();
    if (evidence.startedAt > 0 && evidence.startedAt <= since)
        page.sinceStartMs = qMin(m_bornMs, nowMs() - qMax<qint64>(0, since - evidence.startedAt - 1) * 1000);
    m_entries[file].state = Uncertain;
    qDebug().noquote() << "PageFate: a page found on its way to printer" << sending.printerSerial << "waits for"
                       << "the printer's counter:" << file << "counter before:" << sending.counter
                       << "blocked at:" << sending.blockedAt << "seen empty:" << sending.seenEmpty;
    return true;
}

void PageFate::dropWrittenOff(const QString &file)
{
    QMutexLocker writing(&m_blockedWriteMutex);
    bool dropped = false;
    {
        QMutexLocker locker(&m_mutex);
        const QString name = QFileInfo(file).fileName();
        for (Blocked &blocked : m_blocked) {
            const qsizetype before = blocked.writtenOff.size();
            blocked.writtenOff.removeIf([&name](const QString &kept) { return QFileInfo(kept).fileName() == name; });
            dropped = dropped || blocked.writtenOff.size() != before;
        }
    }
    if (dropped)
        writeBlocked();
}

int PageFate::Decide(const QString &file, Verdict verdict)
{
    // A page decided not to have printed is printed again by the station:
    // a block that kept it as written off while its printer was away (a
    // stop came between its write-off and its count) no longer has it, so
    // that no release asks the operator to print it by hand as well. The
    // list says so before the mark goes.
    if (verdict == Still && StateOf(file) == Uncertain)
        dropWrittenOff(file);
    QMutexLocker locker(&m_mutex);
    Entry &entry = m_entries[file];
    if (entry.state != Uncertain)
        return 0;
    // Not printed: the mark goes first, and the page is decided only once
    // that is on the disk. A mark left there would be found by the next
    // start and measured from what it says, which may lag what this run
    // knew (its last rewrite failed): the page stays open and is decided
    // again by the next run.
    if (verdict == Still) {
        const PreparedFileRecord::Change change = PreparedFileRecord::ClearSending(file);
        // The verdict stands: the next run decides the page so again,
        // whatever its printer reads then. Its jobs wait on the open page
        // meanwhile; the operator hears of the record once a write for the
        // file's next page fails as well (Prove), not of this page again.
        if (change.Failed()) {
            for (OpenPage &page : m_open) {
                if (page.prints.contains(file))
                    page.stillOwed = true;
            }
            qWarning().noquote() << "PageFate: the mark of" << file << "could not be taken back (" << change.error
                                 << "): the page, which did not print, stays open until it can";
            return -1;
        }
    }
    int prints = 0;
    for (auto page = m_open.cbegin(); page != m_open.cend(); ++page) {
        prints = qMax(prints, page->prints.value(file));
        if (verdict == Still && page->prints.contains(file) && page->phase == BlockedForIt
            && page->evidence.blockedAt >= 0 && m_blocked.contains(page.key()))
            m_decidedHeldAt.insert(page.key(), page->evidence.blockedAt);
    }
    closeOpen(file);
    if (verdict == Still) {
        entry.state = Owed;
        return 0;
    }
    const PreparedFileRecord::Change change = PreparedFileRecord::CountPrinted(file, prints);
    if (change.Failed()) {
        entry.state = CountOwed;
        entry.countedTo = change.left;
        reportOnce(file, change.error, verdict == Grew ? PrintedCount : MaybeCount);
    } else {
        entry.state = Owed;
        written(file);
    }
    return prints;
}

void PageFate::Forget(const QString &file)
{
    QMutexLocker locker(&m_mutex);
    m_entries.remove(file);
    m_reported.remove(file);
    closeOpen(file);
}

QHash<QString, PageFate::OpenPage> PageFate::OpenPages() const
{
    QMutexLocker locker(&m_mutex);
    QHash<QString, OpenPage> open = m_open;
    // How long each has been open, as of now.
    for (OpenPage &page : open) {
        const qint64 now = nowMs();
        page.openMs = now - page.openMs;
        if (page.sinceStartMs >= 0)
            page.sinceStartMs = now - page.sinceStartMs;
        if (page.planesForMs >= 0)
            page.planesForMs = now - page.planesForMs;
        if (page.unreadForMs >= 0)
            page.unreadForMs = now - page.unreadForMs;
    }
    return open;
}

PageFate::Step PageFate::Judge(const Count &count, int now)
{
    Step step;
    step.action = Settle;
    step.verdict = Unknown;
    if (now < 0)
        step.why = Unreadable;
    else if (count.before < 0)
        step.why = NotKnownBefore;
    else if (now < count.before)
        step.why = WentBack;
    else if (now == count.before)
        step.verdict = Still;
    else if (count.adds <= 0 || qint64(now) == qint64(count.before) + count.adds)
        step.verdict = Grew;
    else
        step.why = OtherGrowth;
    return step;
}

PageFate::Step PageFate::NextStep(const OpenPage &page, const Snapshot &printer, const Timing &timing)
{
    Step step;
    const Evidence &evidence = page.evidence;
    const int empty = evidence.count.emptyBuffers;
    // Decided not to have printed, its mark not yet off the disk: the
    // evidence stood then, and nothing read since can make it print.
    if (page.stillOwed) {
        step.action = Settle;
        step.verdict = Still;
        return step;
    }
    if (!printer.connected) {
        // An unplugged printer keeps what it holds: the page waits for it,
        // however long an operator may take to bring it back.
        const qint64 away = qMin(printer.absentMs, page.openMs);
        if (away >= timing.giveUpMs) {
            // Planes without START, or planes held after its last START,
            // which then did not take: none goes to an absent printer, so
            // the page did not print and is printed anew; the printer is
            // blocked in case it comes back with them.
            step.action = page.IsHeld() || evidence.planesHeld ? GiveUpHeld : Settle;
            step.why = LongAbsence;
            return step;
        }
        // A printer blocked for its page in this run was asked to be
        // switched off and on (BlockedFor: told): its absence is that, not
        // news of the page. A page a start found judged against a block
        // is told as any: whether its block was said before the stop, no
        // start knows (a page written off while its printer was away is
        // said after its block is written, and a stop may come between).
        step.tell = away >= timing.tellMs && !page.told;
        return step;
    }
    // A printer whose counter cannot be read tells nothing, nor one whose
    // free buffers, which its model says, were not read (or read as what
    // cannot be): the page waits for a reading, as long as it would for an
    // absent printer: as long as such readings have come in a row (this
    // one is the first when the last could be read).
    if (printer.counter < 0 || (empty > 0 && printer.freeBuffers < 0)) {
        // Its planes read held after its last START (blocked for it or
        // not): no START goes to a printer that cannot be read, so the page
        // did not print. It is given up as a held page is: printed anew,
        // its printer blocked until it shows it holds nothing.
        if (qMin(page.openMs, qMax<qint64>(0, page.unreadForMs)) >= timing.giveUpMs) {
            step.action = page.IsHeld() || evidence.planesHeld ? GiveUpHeld : Settle;
            step.why = Unreadable;
        }
        return step;
    }
    // A printer at work may still count a page; one in an error state takes
    // no START.
    if (!printer.idle)
        return step;
    if (page.IsHeld()) {
        // Its planes went without START. A printer that holds nothing now
        // dropped them (switched off and on): the page never printed.
        step.action = HoldsNothing(printer, empty) ? Dropped : Finish;
        return step;
    }
    // One that has just taken a START may show it only a moment later (a
    // page a start found may have had its START right before the stop).
    if ((page.sinceStartMs >= 0 ? page.sinceStartMs : page.openMs) < timing.SettleMs())
        return step;
    const bool planes = HoldsPlanes(printer, empty);
    const bool nothing = HoldsNothing(printer, empty);
    // Its printer was blocked while the page was open: the printer, once
    // it holds nothing, decides against the counter its planes were last
    // seen at. Growth since then proves nothing about the page: a print of
    // the printer's own, or a START that showed late.
    if (page.phase == BlockedForIt) {
        if (!nothing) {
            // Its planes there and the counter where they were last seen
            // (a start found the page): START alone, measured from here,
            // as for any page whose planes wait, a bounded number of times.
            if (planes && page.planesForMs < timing.showMs)
                return step;
            if (planes && printer.counter == evidence.blockedAt && page.restarts < timing.startAloneTries)
                step.action = StartAgain;
            else if (planes && !page.blocked)
                step.action = BlockPrinter;
            return step;
        }
        // Only a second reading in a row of nothing held at this counter
        // decides: one alone may be a misread, and so may two with a
        // reading of the planes between them.
        if (page.nothingAt != printer.counter)
            return Step();
        step.action = Settle;
        step.verdict = Unknown;
        if (evidence.blockedAt < 0 && !evidence.planesHeld) {
            step.why = Unreadable;
        } else if (evidence.blockedAt >= 0 && printer.counter == evidence.blockedAt) {
            // A second reading of nothing held there: the planes went
            // unprinted.
            if (!evidence.seenEmpty)
                return Step();
            step.verdict = Still;
        } else if (evidence.planesHeld) {
            // Its planes were read held for as long as a START may take to
            // show after its last START, which then did not take: without
            // another the page prints no more, and the counter's growth was
            // prints of the printer's own. Its planes are gone (switched off
            // and on): it did not print, once a second reading in a row
            // shows the printer holding nothing at this counter.
            if (page.nothingAt != printer.counter)
                return Step();
            step.verdict = Still;
        } else {
            step.why = MovedWhileBlocked;
        }
        return step;
    }
    // Idle with the page's planes in it: its START did not take, whatever
    // the counter did meanwhile (a print of the printer's own is no proof).
    // START alone finishes it, a bounded number of times; then the printer
    // is blocked, the page stays open, and the printer decides it once it
    // no longer holds the planes.
    if (planes) {
        // The marks of two pages a start found, no counter of their own:
        // the planes may be either's, and START alone could print one the
        // counter cannot tell from the other. The printer is blocked.
        const bool twoFound = page.jobIds.isEmpty() && evidence.count.before < 0;
        // The counter moved since the page's "before": its own print, or
        // the page printed and this reading of the buffers is wrong. START
        // alone measures the page from the counter now, so it waits for a
        // second reading that shows the planes.
        if (printer.counter != evidence.count.before && page.planesReadings < 1)
            return step;
        // A START shown later than it should looks the same for a while:
        // the planes are read again until they have been there as long as
        // a START may take to show.
        if (page.planesForMs < timing.showMs)
            return step;
        if (page.restarts < timing.startAloneTries && !twoFound)
            step.action = StartAgain;
        else if (!page.blocked)
            step.action = BlockPrinter;
        return step;
    }
    step = Judge(evidence.count, printer.counter);
    // Its planes were held after its last START, which then did not take,
    // and no START went since: the page could not print, and a printer that
    // holds nothing now dropped its planes (switched off and on), whatever
    // the counter did meanwhile (prints of its own, a new main board). It
    // did not print (decided once a second reading in a row shows so).
    if (evidence.planesHeld && nothing && step.verdict != Still) {
        if (page.nothingAt != printer.counter)
            return Step();
        step.verdict = Still;
        step.why = MovedWhileBlocked;
        return step;
    }
    // Its planes were seen after the counter had moved, or held after its
    // last START (which then did not take): that growth may be a print of
    // the printer's own.
    if (step.verdict == Grew && (evidence.moved || evidence.planesHeld)) {
        step.verdict = Unknown;
        step.why = MovedWhileBlocked;
    }
    // The printer was seen holding nothing at the page's counter: the page
    // could print no more, and growth since is not the page.
    if (step.verdict == Grew && evidence.seenEmpty) {
        step.verdict = Unknown;
        step.why = GrewWhenEmpty;
    }
    // Idle with every buffer free the printer holds nothing: the counter's
    // verdict stands (still: the page did not print and is owed again,
    // once a second reading shows it; the first may be a misread).
    if (nothing) {
        if (step.verdict == Still && !evidence.seenEmpty)
            return Step();
        // Decided only once a second reading in a row has shown it holding
        // nothing at this counter. A misread of every buffer free while its
        // planes wait would decide a page that can still be finished, or
        // say that the printer no longer holds it; so would two such
        // misreads with a reading of its planes between them.
        if (page.nothingAt != printer.counter)
            return Step();
        return step;
    }
    if (step.verdict != Still)
        return step;
    // Its buffers cannot tell: START alone, as the side that prints nothing
    // twice.
    if (page.restarts < timing.startAloneTries) {
        step.action = StartAgain;
        return step;
    }
    step.verdict = Unknown;
    step.why = StartsSpent;
    return step;
}

bool PageFate::HoldsPlanes(const Snapshot &printer, int emptyBuffers)
{
    return printer.connected && printer.idle && printer.freeBuffers >= 0 && emptyBuffers > 0
           && printer.freeBuffers < emptyBuffers;
}

bool PageFate::EveryBufferFree(const Snapshot &printer, int emptyBuffers)
{
    return printer.connected && printer.freeBuffers >= 0 && emptyBuffers > 0 && printer.freeBuffers >= emptyBuffers;
}

bool PageFate::HoldsNothing(const Snapshot &printer, int emptyBuffers)
{
    return printer.connected && printer.idle && printer.freeBuffers >= 0 && emptyBuffers > 0
           && printer.freeBuffers >= emptyBuffers;
}

PageFate::Admission PageFate::MayTakePage(bool pageOpen, bool blocked, const Snapshot &printer, int emptyBuffers,
                                          qint64 sinceStartMs, const Timing &timing, qint64 planesReadForMs,
                                          qint64 emptyReadForMs, qint64 counterUnreadForMs)
{
    if (pageOpen)
        return OpenPageOn;
    if (blocked)
        return BlockedNow;
    // What it holds cannot be told now, where it could be: a page sent now
    // might go on top of planes, and without a count before it.
    if (emptyBuffers > 0 && printer.connected && printer.freeBuffers < 0)
        return BuffersUnread;
    if (!HoldsPlanes(printer, emptyBuffers)) {
        // Planes were seen (or a start knows nothing yet): one reply that
        // reads every buffer free may be wrong, and a page on top of planes
        // prints one photo twice and loses another. A printer at work (or
        // in standby) with a buffer taken tells nothing either: the page it
        // prints, or planes no START followed. It waits until readings in a
        // row show every buffer free.
        if (emptyReadForMs >= 0 && emptyBuffers > 0
            && (emptyReadForMs < timing.showMs || !EveryBufferFree(printer, emptyBuffers)))
            return EmptyReadOnce;
        if (printer.connected && printer.counter < 0 && counterUnreadForMs < timing.tellMs)
            return CounterUnread;
        return Admit;
    }
    // A START it took may not show yet.
    if (sinceStartMs >= 0 && sinceStartMs < timing.SettleMs())
        return NotShownYet;
    // One reading alone may be a misread reply, and a START may show later
    // than it should: no page goes, and the printer is blocked (and the
    // operator asked to switch it off and on) once the readings have said
    // so for as long as a START may take to show.
    return planesReadForMs >= timing.showMs ? PlanesWait : PlanesReadOnce;
}

int PageFate::EmptyBuffersOf(const QString &model, int own)
{
    if (own > 0)
        return own;
    const QByteArray name = model.toUtf8();
    return qMax(0, zov_core_get_print_buffers(model.isEmpty() ? nullptr : name.constData()));
}

int PageFate::FreeBuffersRead(int reading, int emptyBuffers)
{
    return emptyBuffers > 0 && reading > emptyBuffers ? -1 : reading;
}

PageFate::Snapshot PageFate::Reading(const QString &model, bool connected, bool idle, int counter, int freeBuffers,
                                     int own)
{
    Snapshot snapshot;
    snapshot.connected = connected;
    snapshot.idle = idle;
    snapshot.counter = counter;
    snapshot.emptyBuffers = EmptyBuffersOf(model, own);
    snapshot.freeBuffers = FreeBuffersRead(freeBuffers, snapshot.emptyBuffers);
    return snapshot;
}

bool PageFate::WrittenOffDidNotPrint(const Blocked &blocked, const Snapshot &printer)
{
    return !blocked.writtenOff.isEmpty() && Review(blocked, printer) == Released && blocked.counter >= 0
           && printer.counter == blocked.counter;
}

PageFate::Release PageFate::ReviewReading(const QString &printerSerial, const Snapshot &printer)
{
    QMutexLocker locker(&m_mutex);
    const auto blocked = m_blocked.constFind(printerSerial);
    if (blocked == m_blocked.cend())
        return StaysBlocked;
    const Release release = Review(blocked.value(), printer);
    if (release == StaysBlocked) {
        m_emptyReadings.remove(printerSerial);
        return StaysBlocked;
    }
    const int readings = m_emptyReadings.value(printerSerial) + 1;
    m_emptyReadings.insert(printerSerial, readings);
    return readings >= s_releaseReadings ? release : StaysBlocked;
}

int PageFate::DecidedHeldAt(const QString &printerSerial) const
{
    QMutexLocker locker(&m_mutex);
    return m_decidedHeldAt.value(printerSerial, -1);
}

PageFate::Release PageFate::Review(const Blocked &blocked, const Snapshot &printer)
{
    if (!HoldsNothing(printer, printer.emptyBuffers > 0 ? printer.emptyBuffers : blocked.freeBuffers))
        return StaysBlocked;
    return blocked.counter >= 0 && printer.counter >= 0 && printer.counter != blocked.counter ? ReleasedCounterMoved
                                                                                                : Released;
}
