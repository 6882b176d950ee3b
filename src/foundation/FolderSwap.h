#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// Replaces folders of one parent folder (the repository's "settings", "icc",
// "borders") by complete copies so that a stop at any moment, a kill or a
// power cut, leaves either all the old folders of a unit or all the new
// ones, never a mix and never none.
//
// The copies are staged beside their targets as ".<name>.import-<id>",
// flushed to the disk file by file and folder by folder. Before the first
// target is touched a journal ".import-<id>.journal" records the staged
// folders (by inode), and for each target whether it existed and, if so,
// its folder's inode; each target is then exchanged with its copy in one
// step where the file system allows it (renameat2 RENAME_EXCHANGE),
// otherwise by two renames, and the old folder is named
// ".<name>.previous-<id>". Removing the journal makes the unit final. A
// start that finds a journal puts every old folder of that unit back.
//
// A journal found at start is read only when it is a plain file of this
// user's (never through a link) naming the folders a swap replaces. An old
// folder comes back only when its inode is found at its side name, and a
// target is put aside only for the old folder the journal names: a folder
// that did not exist before an unfinished swap is kept, since nothing
// found in the folder can prove the swap made it. For the same reason the
// folder an old one displaces at start is never deleted: it is kept aside
// as "<name>.kept-<UTC time>" (DurableFile::RenameAside), which no start
// removes, with an event for a person to look at it.
//
// Every member runs on any thread, but only one party may change the parent
// folder at a time (the station holding its lock).
class FolderSwap
{
public:
    struct CopyResult
    {
        bool ok = false;
        bool cancelled = false;
        QString problem; // names the entry
    };
    // Whether a file (its path relative to the copied folder) is readable by
    // its owner only.
    using OwnerOnly = std::function<bool(const QString &relativePath)>;

    // Copies the folder `from` into the new folder `to`: plain files and
    // folders only, never through a link. Each file and folder gets the
    // modes the station gives its own (0666 and 0777 less the umask; 0600
    // where ownerOnly says so), whatever the source had; each file and each
    // folder is flushed to the disk, and the parent of `to` at the end. With
    // *cancel set it stops within a megabyte; what it made then stays for
    // the caller (or the next start) to remove.
    static CopyResult CopyDurably(const QString &from, const QString &to, const OwnerOnly &ownerOnly = nullptr,
                                  const std::atomic<bool> *cancel = nullptr);
    // A copy reads and writes a file in pieces of this many bytes.
    static constexpr qint64 s_copyChunkBytes = 1024 * 1024;
    // Called by a copy before each piece of a file (its path relative to
    // the copied folder), on the copying thread; tests hold a copy there.
    static std::function<void(const QString &relativePath)> s_chunkSeam;

    // A new id for one unit (a UUID without braces).
    static QString NewId();
    // ".<name>.import-<id>" and ".<name>.previous-<id>" beside the target.
    static QString StagedPath(const QString &target, const QString &id);
    static QString PreviousPath(const QString &target, const QString &id);

    // Swaps each named folder of `parent` with its staged copy, as one unit,
    // and flushes the parent. False, with every target as it was, when a
    // step fails (*reason: the system's reason). After true, call Commit or
    // RollBack.
    static bool SwapIn(const QString &parent, const QString &id, const QStringList &names, QString *reason = nullptr);
    // Makes the swap final and lasting (the journal removed, the parent
    // flushed); the previous folders are then leftovers. False (*reason:
    // the system's reason) when that fails: every old folder is then back
    // in place, as after RollBack, so that what is in force now is what a
    // later start finds.
    static bool Commit(const QString &parent, const QString &id, QString *reason = nullptr);
    // Puts every old folder of the unit back (the new ones become leftovers).
    static bool RollBack(const QString &parent, const QString &id);
    // The folders the unit no longer needs, whichever way it ended.
    static QStringList Leftovers(const QString &parent, const QString &id, const QStringList &names);

    // At start, before the folders are used: undoes every unit a stop left
    // unfinished (a journal naming anything but `names` is ignored and
    // removed), puts back a ".<name>.previous-<id>" whose target is
    // missing, and removes what is left of earlier swaps of these names
    // (staged and previous folders, journals, unfinished journal writes)
    // that this user made.
    // Returns what it did, one line each, for the log.
    static QStringList Recover(const QString &parent, const QStringList &names);

    // Removes a folder tree (links as themselves, never followed); with
    // *cancel set it stops between two entries, leaving the rest.
    static bool RemoveTree(const QString &path, const std::atomic<bool> *cancel = nullptr);
    // Called by RemoveTree with the path it is given, on the removing
    // thread; tests see there where a removal runs.
    static std::function<void(const QString &path)> s_removeSeam;

    // Whether a name is one of the side names of a swap of `name`.
    static bool IsSideName(const QString &entry, const QString &name);
};
