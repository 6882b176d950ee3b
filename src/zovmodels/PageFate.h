#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

// The one owner of what became of the pages of the print files: every
// state a file's page passes through between the queue and the printer,
// each change a function below with what holds once it returns. The disk
// side is the file's record (PreparedFileRecord): what this type keeps in
// memory is only what a stop may lose without harm, because a start reads
// the same states back from the records (Found).
//
//   Owed        nothing of the file is on its way; the record's count stands
//   Proven      the record was rewritten right before a page: it can be written
//   Marked      the record says the page is on its way (prints, printer, the
//               printer's life counter before it): START may go at any moment
//   Held        the page's planes are in the printer without START, because
//               the mark could not be written; nothing else goes to that
//               printer until the mark is written and START follows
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
public:
    enum State { Owed, Proven, Marked, Held, Uncertain, CountOwed };
    // What the printer's life counter said about an uncertain page.
    enum Verdict {
        Grew,    // it rose: the page printed
        Still,   // it did not move: the page did not print
        Unknown, // it could not be read, or went back: the page may have printed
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
        int counter = -1;
        bool held = false;
        // An uncertain page of this run whose printer's counter did not
        // move: its START alone was sent again (its planes are still in the
        // printer, which took nothing since), and the counter decides again.
        bool restarted = false;
        // Since it is open.
        qint64 openMs = 0;
    };

    // Where a file's event goes (the event registry's line); replaced by tests.
    std::function<void(const QString &text)> report;

    State StateOf(const QString &file) const;

    // Owed or CountOwed -> Proven: the counts still owed are written, else the
    // record is rewritten as it stands (any leftover mark goes). Afterwards
    // the record holds every print that reached a printer and no mark. False
    // (one event per file until a write succeeds) when the record cannot be
    // written, and for a file whose page is open (it waits, no event).
    bool Prove(const QString &file);
    // Proven or Held -> Marked, for every file of the page, right before its
    // START (a held page is no longer open). Afterwards every file's record says the page is on its way with
    // the counter. False when one mark cannot be written: the marks already
    // written are taken back and the files keep their state.
    bool Mark(const QHash<QString, int> &prints, const QString &printerSerial, int counter);
    // Marked -> Owed (count written) or CountOwed (its write failed): the
    // page reached the printer.
    void Sent(const QHash<QString, int> &prints);
    // Marked or Held -> Owed: the page did not go out (its mark goes; one
    // that cannot be removed is removed by the next Prove).
    void NotSent(const QHash<QString, int> &prints);
    // Proven -> Held: the page's planes stay in the printer without START.
    void Hold(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial);
    // Marked -> Uncertain: START went and its outcome is unknown; the mark
    // stays on the disk.
    void Doubt(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial,
               int counter);
    // Uncertain stays Uncertain: the START alone of the printer's open
    // page was sent again; its next verdict is final.
    void Restarted(const QString &printerSerial);
    // Owed -> Uncertain for a file whose record holds a mark with a
    // counter (a stop came between the mark and the page's end); true when
    // it did. A file already known is left as it is.
    bool Found(const QString &file);
    // Uncertain -> Owed: Grew counts the page's prints (CountOwed when the
    // write fails), Still takes the mark back, Unknown counts them as well
    // (the caller has kept a copy and told the operator). Returns the prints
    // counted as printed.
    int Decide(const QString &file, Verdict verdict);
    // The file is gone (printed and released, or dropped): forgotten.
    void Forget(const QString &file);

    // The pages open on printers, by printer serial number.
    QHash<QString, OpenPage> OpenPages() const;
    // The printer whose life counter says whether the open page printed:
    // the verdict from the counter before the page and the one read now
    // with the printer idle (-1: not read).
    static Verdict Judge(int before, int now);

private:
    struct Entry
    {
        State state = Owed;
        // CountOwed: what the record must say once written. Kept as that
        // value, not as prints still to subtract, because the failed write
        // may have reached the disk all the same.
        int countedTo = -1;
    };
    // `printed`: the page came out and only its count waits.
    void reportOnce(const QString &file, const QString &error, bool printed = false);
    void written(const QString &file);
    void closeOpen(const QString &file);
    // A page open on the printer from now on (the caller holds the mutex).
    OpenPage openPage(const QHash<QString, int> &prints, const QStringList &jobIds, const QString &printerSerial);

    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
    QHash<QString, OpenPage> m_open;
    QHash<QString, bool> m_reported;
    QElapsedTimer m_clock;
};
