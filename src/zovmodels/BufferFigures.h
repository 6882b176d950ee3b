#pragma once

#include "PageFate.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <functional>

// The free print buffers each printer has when it holds nothing: the
// figure every decision on planes rests on (PageFate::Snapshot's
// emptyBuffers). The printer core knows one figure per model; a unit that
// reads another one when empty would otherwise never get a page (a reading
// above its model's figure is taken as a misread) or be blocked for good (a
// reading below it looks like planes without START).
//
// A unit earns a figure of its own from its readings, idle, with nothing
// sent to it and no page open on it, the same value in at least
// s_proofReadings readings in a row for at least s_proofShows times
// Timing::showMs (a minute with the station's times: a misread reply that
// comes again, read by chance in runs far apart, is no figure):
//   - above its figure: proved so (a reading above what it has cannot be
//     planes);
//   - below its figure: only on a unit that never was let take a page of
//     the station's, in this run or an earlier one (MayTakePages, kept
//     with the figures before a page goes): no planes of the station's can
//     be in it. Until then its fewer free buffers decide nothing
//     (MayHaveFewer). A unit that may have taken a page holds planes when
//     it reads fewer: never a figure. Where the list could not be read, no
//     unit proves fewer.
// A figure so proved is kept per serial number across stops (KeepIn); one
// equal to its model's goes back to the model's. Readings outside the
// printer's figure for longer than a START may take to show, in readings
// close together, not proved, are said on the printer's row and once in
// an event (fewer on a unit that took a page are planes: the block for
// planes found says what to do); a figure proved is said in an event once
// the list holds it. Safe to use from any thread.
class BufferFigures
{
    Q_DECLARE_TR_FUNCTIONS(BufferFigures)

public:
    // One printer as a run read it.
    struct Reading
    {
        QString serial;
        // Its model as the printer core names it, and that model's figure
        // (0: a model whose buffers decide nothing).
        QString model;
        int modelFigure = 0;
        // Its status and free buffers were read (not a failed reply).
        bool readable = false;
        bool idle = false;
        // The free buffers as the printer reported them (-1: not read).
        int freeBuffers = -1;
        // A page is open on it (held, or of unknown outcome).
        bool pageOpen = false;
        // When its last START went in this process, on the clock of nowMs
        // (-1: none).
        qint64 lastStartMs = -1;
    };

    BufferFigures() = default;

    // The readings of one run at nowMs: the printers listed are connected,
    // every other one known is away. Proves a figure, or says once that a
    // printer reads outside its figure, as the class comment says.
    void Read(const QList<Reading> &readings, qint64 nowMs, const PageFate::Timing &timing);
    // The printer never showed its figure nor took a page of the
    // station's (in any run): fewer free buffers are no page's planes, and
    // decide nothing until they prove its figure.
    bool MayHaveFewer(const QString &serial) const;
    // The printer may take a page now: kept (durably, before the page
    // goes), so that it proves no fewer buffers in this run or a later one.
    void MayTakePages(const QString &serial);
    // The figure the printer proved, where it differs from its model's
    // (0: none; its model's figure holds).
    int OwnFigure(const QString &serial) const;
    // What the printer's row says of its buffers (empty: nothing).
    QString NoteOf(const QString &serial) const;

    // Keeps the figures proved in `path` across stops: the figures it holds are read now (a line that cannot be read is skipped), and
    // every change is written there durably. A file that is not the
    // station's own (a link, a FIFO, another user's) or larger than any the
    // station writes is not read: it is put aside with one event, and
    // never written over.
    void KeepIn(const QString &path);
    static inline const QString s_fileName = QStringLiteral("bufferFigures.txt");
    // What a row of readings needs to prove a figure.
    static constexpr int s_proofReadings = 3;
    static constexpr int s_proofShows = 12;

    // Where the events go (the event registry's line); replaced by tests.
    std::function<void(const QString &text)> report;

private:
    struct Unit
    {
        QString model;
        int modelFigure = 0;
        // Proved by the printer (0: none).
        int own = 0;
        // Seen connected in this process, and in the last run.
        bool seen = false;
        bool present = false;
        // When it was read last in this process (-1: never).
        qint64 lastReadAt = -1;
        // Readings in a row, idle, nothing sent, no page open, with the
        // same value other than its figure: the value, the first one's
        // time, how many.
        int rowValue = -1;
        qint64 rowFrom = -1;
        int rowCount = 0;
        // Since when its readings stand outside its figure (-1: they do
        // not), the last such value, whether they have for as long as a
        // START may take to show (its row's note), and whether that was
        // said (once in a process, until a figure is proved).
        qint64 outsideFrom = -1;
        int outsideValue = -1;
        bool outsideNow = false;
        bool told = false;
        // A figure proved whose event waits for the list to hold.
        bool provedUnsaid = false;
        // It may have taken a page, in this run of the station or an
        // earlier one (kept with the figures): fewer free buffers are
        // planes from then on, never a figure.
        bool seenEmpty = false;
        int Figure() const { return own > 0 ? own : modelFigure; }
    };
    // What one reading proved or makes to be said (the caller holds the mutex).
    enum Outcome { NoNews, SeenEmpty, Proved, BackToModel, Outside };
    Outcome read(Unit &unit, const Reading &reading, qint64 nowMs, const PageFate::Timing &timing);
    // Writes the list (true: it holds, or none is kept).
    bool write();
    void event(const QString &text) const;

    mutable QMutex m_mutex;
    QHash<QString, Unit> m_units;
    QString m_path;
    // Held across a write of the file: one at a time, the last with the
    // figures as they stand.
    QMutex m_writeMutex;
    // The last failed write was said (once until one holds).
    bool m_unwrittenSaid = false;
    // The units that showed their figure are known (the list was read, or
    // there was none): a unit not among them may prove fewer buffers.
    bool m_fewerProvable = true;
};
