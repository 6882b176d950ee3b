#pragma once

#include "FileIdentity.h"

#include <QString>


// How many prints a prepared print file still owes, and the photo it was
// made from, kept on disk beside it (a hidden file ".<name>.left" in the same
// folder, flushed at every change). It is written when the file is prepared
// (copies times the parts of a split size), lowered at once for every page
// that reached a printer, and removed when the printed file has been
// archived or deleted. While a page with the file is on its way to a
// printer, the record says so (how many of its prints, which printer): a
// stop then leaves a page that may have printed, which a start counts as
// printed and reports instead of printing it again. A file whose record says 0 has printed everything and
// is never printed again. A file printed by hand has a record that names no
// photo (the operator's photo is never touched); a file without record is
// one of an older version. A duplex print file printed by hand also names
// the print file of its other side (in the same folder) and which side it
// is, so that a start after a stop prints fronts and backs in their pairs.
// Safe to use from any thread.
class PreparedFileRecord
{
public:
    // The photo a print file was made from, as it was read.
    struct Source
    {
        QString path;
        FileIdentity identity;
        bool IsSet() const { return !path.isEmpty(); }
    };
    // What became of the photo once its print file was in place.
    enum SourceFate {
        SourceNotTied,  // no photo named (manual printing, an older record)
        SourceDeleted,  // deleted, or already gone
        SourceChanged,  // replaced or written to since it was read: a new photo, left where it is
        SourceKept,     // still the file that was read, but it could not be deleted
        SourceHidden,   // moved aside, then neither deleted nor put back: it stays under its hidden name
                        // (PhotoRelease::HiddenFileOf) until its release is finished
    };

    // Prints of the file on a page on its way to a printer.
    struct Sending
    {
        int prints = 0;
        QString printerSerial;
        // The printer's life counter as read before the page was sent; -1
        // when not known (not read, or a record of an older version).
        int counter = -1;
        // What the page adds to that counter as the printer counts it; 0
        // when not known (any growth then counts as the page).
        int adds = 0;
        // The printer's free buffers when it holds nothing, as the run that
        // sent the page knew them; -1 when not known.
        int emptyBuffers = -1;
        // The STARTs that went for the page, as far as its run knew them
        // (0: not known).
        int tries = 0;
        // The most STARTs a mark says went (a larger figure is no run's).
        static constexpr int s_maxTries = 1000;
        // `blockedAt` of a page whose printer was not blocked for it.
        static constexpr int s_notBlocked = -2;
        // Its printer was blocked while it may have held the page's planes,
        // which were last seen with the life counter at this (-1: not
        // known; s_notBlocked).
        int blockedAt = s_notBlocked;
        // A reading showed the printer holding nothing with its counter
        // where the page is measured from (`counter`, or `blockedAt` when
        // blocked).
        bool seenEmpty = false;
        // The last reading of the printer before this mark was written
        // showed it so (`seenEmpty`), and none since ended that row (away,
        // at work, holding planes): the next reading of it holding nothing
        // there is the second in a row.
        bool emptyRow = false;
        // Readings in a row after the page's last START showed its planes
        // held at `counter`: that START did not take.
        bool planesHeld = false;
        // When its last START went, or was about to (the system's seconds
        // since boot; 0: not known): a start tells from it how long that
        // START has had to show.
        qint64 startedAt = 0;
        bool IsSet() const { return prints > 0; }
        bool IsBlocked() const { return blockedAt != s_notBlocked; }
        // The printer's readings can decide the page: by the counter before
        // it, by the one of its printer's block, or, its planes read held
        // after its last START (which then did not take), by the printer
        // holding nothing (it did not print), whatever the counter did.
        bool PrinterDecides() const { return IsSet() && (counter >= 0 || blockedAt >= 0 || planesHeld); }
    };

    // The print file of the other side of a duplex print, and whether this
    // file is the front.
    struct Pairing
    {
        QString partnerName;
        bool front = true;
        bool IsSet() const { return !partnerName.isEmpty(); }
    };

    // What a change of a record came to. Converts to true only when the
    // change is on the disk to stay.
    struct Change
    {
        enum Result {
            Written,    // written and flushed
            NoRecord,   // the file has no record (or the change was declined): nothing written
            NotWritten, // the record could not be written or flushed: `error` says why
        };
        Result result = Written;
        QString error;
        // The prints left the change wrote, or meant to write when it
        // failed (-1 when there is no record).
        int left = -1;
        explicit operator bool() const { return result == Written; }
        bool Failed() const { return result == NotWritten; }
    };

    // -1 when the file has no record.
    static int PrintsLeft(const QString &preparedPath);
    // Keeps the photo the record names.
    static Change SetPrintsLeft(const QString &preparedPath, int left);
    // Lowers the count by `prints` (not below 0) and clears a page on its
    // way; NoRecord when there is no record.
    static Change CountPrinted(const QString &preparedPath, int prints = 1);
    // Sets the count to what a count of printed prints came to (`left`, as
    // CountPrinted's change gave it) and clears a page on its way; NoRecord
    // when there is no record. A count that failed is written again with
    // this: it may have reached the disk all the same (only flushing the
    // folder failed), and lowering it again would cost a print.
    static Change SetCounted(const QString &preparedPath, int left);
    // Written and flushed right before the command that makes the printer
    // print a page with `prints` prints of the file; NoRecord when there is
    // no record (nothing is written then). A page whose mark did not reach
    // the disk must not be printed.
    // `counter` is the printer's life counter before the page (-1: unknown),
    // from which a start or a failed START tells whether it printed;
    // `emptyBuffers` the printer's free buffers when it holds nothing (-1:
    // unknown), from which a start tells whether it still holds the page.
    static Change MarkSending(const QString &preparedPath, int prints, const QString &printerSerial,
                              int counter = -1, int adds = 0, int emptyBuffers = -1, int tries = 0,
                              int blockedAt = Sending::s_notBlocked, bool seenEmpty = false,
                              bool planesHeld = false, qint64 startedAt = 0, bool emptyRow = false);
    // The page did not go out: the mark goes, the count stays. Also proves,
    // before a page is sent, that the record can be written.
    static Change ClearSending(const QString &preparedPath);
    // The page on its way when the record was last written (none set when
    // there is none, or no record).
    static Sending SendingOf(const QString &preparedPath);
    // The file has been released (archived, deleted, set aside): its record
    // goes, for good.
    static Change Remove(const QString &preparedPath);
    static QString RecordPath(const QString &preparedPath);
    // True for a record's own file name.
    static bool IsRecordName(const QString &fileName);
    // The photo the record names (none when there is no record, or an older
    // one).
    static Source SourceOf(const QString &preparedPath);

    // Names the other side of a duplex print (a file name in the same
    // folder); false when there is no record (nothing is written then).
    static Change SetPairing(const QString &preparedPath, const Pairing &pairing);
    // None set when the record names no other side (a single-sided print,
    // an older record) or there is no record.
    static Pairing PairingOf(const QString &preparedPath);

    // Puts a finished print file in place, in the one order in which a stop
    // at any moment neither loses the photo nor prints it twice: the record
    // (prints owed, the photo as read) is written and flushed, the file is
    // renamed from its temporary name to its final one, and only then is the
    // photo deleted, while it is still the file that was read. A stop before
    // the rename leaves the photo to be prepared again (the record alone is
    // of no use); a stop after it leaves a print file whose record names the
    // photo, which ReleaseSource deletes at the next start.
    // Without a source set, the record names no photo and none is touched
    // (printing by hand); with printsOwed below 1 the file is only renamed,
    // with no record. False when the print file is not in place (no record
    // is left then); `fate` tells what became of the photo.
    static bool Commit(const QString &temporaryPath, const QString &preparedPath, int printsOwed,
                       const Source &source, SourceFate *fate = nullptr);
    // The last step of Commit, for a print file found in place: the release
    // of the photo its record names (PhotoRelease::Release).
    static SourceFate ReleaseSource(const QString &preparedPath);
    // For a print file that will not print (found damaged): a photo that a
    // release cut short left aside goes back (PhotoRelease::Restore).
    static void RestoreSource(const QString &preparedPath);
};
