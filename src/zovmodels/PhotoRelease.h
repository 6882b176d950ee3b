#pragma once

#include "PreparedFileRecord.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <functional>
#include <QString>

// The release of the photo a print file was made from: once its print file
// is in place, the photo leaves its watch folder, and only the file that was
// read. The steps, each with what holds when it returns:
//
//   SetAside  the photo is moved to a hidden name beside it, made from the
//             record (AsideNames), never over another file. After it, the
//             photo's name is free and the record claims the hidden file.
//   Check     what was moved is the photo that was read (FileIdentity::
//             Matches: neither device nor, where they are made per mount,
//             inode numbers decide); a file that took the name meanwhile
//             is another photo and is put back.
//   Remove    the photo that was read goes; the folder is flushed.
//   PutBack   a hidden file goes back under the photo's name, or under a
//             free name beside it; never over another file. The photo that
//             was read, once its removal failed, goes back under its own
//             name alone (under another it would print again).
//   FinishAtStart  a release a stop or a failing disk cut short is taken up
//             again from the record: the photo that was read goes, any other
//             file goes back.
//   PutBackOrphans  at start, hidden files that no record claims (the queue
//             cleared by hand) go back to be prepared again.
//
// While a hidden file exists, a record claims it or PutBackOrphans puts it
// back at the next start: a photo is never lost in its folder. A record
// goes (Retire) only when the release it claims is finished.
class PhotoRelease
{
public:
    using Photo = PreparedFileRecord::Source;
    using Fate = PreparedFileRecord::SourceFate;

    // The hidden names a release of `photo` may have used, the one used now
    // first (it carries the photo's name where that fits).
    static QList<QByteArray> AsideNames(const Photo &photo);
    // The hidden file a release of `photo` left, or an empty path.
    static QString HiddenFileOf(const Photo &photo);

    // The whole release of `photo`, for a print file in place. A release cut
    // short is finished first.
    static Fate Release(const Photo &photo);
    // The release of the photo the record of `preparedPath` names.
    static Fate ReleaseOf(const QString &preparedPath) { return Release(PreparedFileRecord::SourceOf(preparedPath)); }

    // What finishing a release found.
    enum Finished {
        NothingLeft, // no hidden file
        Removed,     // the photo that was read, removed
        PutBack,     // another file, back under the photo's name (or one beside it)
        Stuck,       // the hidden file could be neither removed nor put back
    };
    // Finishes a release cut short: the photo that was read is removed, any
    // other file goes back.
    static Finished FinishAtStart(const Photo &photo);
    // For a print file that will not print: what a release left hidden goes
    // back, whatever it is; nothing is deleted.
    static Finished Restore(const Photo &photo);

    // The print file of `preparedPath` has printed and left the queue: its
    // release is finished, then its record goes. When the hidden file stays
    // (a disk that still fails), the record stays too, so that the next
    // start finishes the release; false then.
    static bool Retire(const QString &preparedPath);

    // The hidden names claimed by the records in `queueFolder`.
    static QSet<QByteArray> ClaimedNames(const QString &queueFolder);
    struct Orphan
    {
        QString hidden;   // the hidden file as it was found
        QString restored; // where it went back (empty when it stays hidden)
    };
    // Hidden files of releases in `folder` whose name `claimed` does not
    // hold go back under the photo's name (or a free one beside it).
    static QList<Orphan> PutBackOrphans(const QString &folder, const QSet<QByteArray> &claimed);

    // Tests only: called when a photo to be released has been found to be
    // the file that was read, before it is moved aside.
    static inline std::function<void(const QString &photo)> s_checkedHook;
};
