#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writes that survive a power cut: a file's data and a folder's entries are
// flushed to the disk before anything that relies on them happens (before a
// source is deleted, before a record is trusted). A write whose data or
// folder entry could not be flushed is a failure, and what it left half
// done is removed. Safe from any thread.
class DurableFile
{
public:
    // Flushes the file's data to the disk; false when it cannot be opened
    // or flushed.
    static bool SyncFile(const QString &path, QString *error = nullptr);
    // Flushes the folder's entries (names created, renamed or removed).
    static bool SyncFolder(const QString &path, QString *error = nullptr);
    // Renames without ever replacing a file at `to`: 0, or the errno. Where
    // the file system cannot rename without replacing (network shares,
    // some FUSE mounts), the file gets its new name as a second link and
    // loses its old one; only where it has no second names either is the
    // rename CheckThenRename.
    static int RenameNoReplace(const QByteArray &from, const QByteArray &to);
    // Looks whether `to` exists and renames when it does not: 0, or the
    // errno (EEXIST when taken). Not atomic: a file made at `to` between
    // the look and the rename is replaced.
    static int CheckThenRename(const QByteArray &from, const QByteArray &to);
    // For tests: RenameNoReplace as on a file system without its rename,
    // and a step run in the fallbacks just before the call that gives the
    // file its new name, where another process could write a file under
    // that name.
    struct NoReplaceSeams
    {
        bool withoutRenameNoReplace = false;
        std::function<void(const QByteArray &to)> beforeNewName;
    };
    static NoReplaceSeams s_noReplaceSeams;
    // Moves a file or folder aside, in its folder `folder`, under a name
    // no other file has: "<stem><extension>", else "<stem>-2<extension>"
    // and so on, and past a hundred taken names "<stem>-<uuid><extension>",
    // each taken with RenameNoReplace (a link is moved as itself, nothing
    // is ever replaced), until one is free. The folder is flushed. The new
    // path, or empty (with the system's reason in `error`) when the move
    // fails for anything but a taken name. Every name set aside for a
    // person is made here. `claim`, when given, runs for a name no file has
    // before the file is given it, and makes lasting what must be there
    // before the file has that name: Claimed, Taken when what it would make
    // for the name is another file's already (the name is passed over,
    // nothing of it touched), Failed to give the move up (with `error` as
    // it set it). `unclaim` undoes what the claim made, for a name the move
    // did not take.
    enum class Claim { Claimed, Taken, Failed };
    static QString RenameAside(const QString &from, const QString &folder, const QString &stem,
                               const QString &extension = QString(), QString *error = nullptr,
                               const std::function<Claim(const QString &target, QString *error)> &claim = {},
                               const std::function<void(const QString &target)> &unclaim = {});
    enum Existing { KeepExisting, ReplaceExisting };
    // Renames `from` to `to` in the same folder after flushing `from`, then
    // flushes the folder. A file at `to` is kept (the rename fails) or
    // replaced in one step. When the folder cannot be flushed the rename is
    // undone where it can be (false either way).
    static bool CommitRename(const QString &from, const QString &to, Existing existing = KeepExisting,
                             QString *error = nullptr);
    // Replaces the file's content with the bytes through a temporary file in
    // the same folder, flushed and renamed into place; the temporary is
    // removed on any failure. False (with the reason in `error`) when the
    // bytes, the file or the folder could not be flushed: the old content
    // may then still be in place, or the new one not yet lasting.
    static bool WriteAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // As WriteAtomically, for a file that must not be there yet: it takes
    // its name with RenameNoReplace, never over another file. 0 once it is
    // written and lasting; EEXIST when the name is taken (nothing written);
    // else the errno, with the reason in `error`.
    static int WriteNew(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    // For tests: run on the writing thread at the start of each
    // WriteAtomically, with the file's path.
    static std::function<void(const QString &path)> s_writeSeam;
    // For tests: run on the writing thread once a WriteAtomically or
    // WriteNew has made the file lasting (right before it returns).
    static std::function<void(const QString &path)> s_writtenSeam;
    // For tests: a write of a path for which this returns true fails as a
    // full disk would, before anything is written.
    static std::function<bool(const QString &path)> s_refuseSeam;
    // Moves a finished file into a folder that may be on another file
    // system (an operator's folder, a stick) so that the folder never holds
    // a part of it: renamed where both are on one file system; else written
    // there as a file without a name (O_TMPFILE), flushed, and only then
    // given its name. Where the file system cannot make such files, it is
    // written under a hidden temporary name and renamed (removed on any
    // failure; a kill during that copy may leave it). The file keeps its
    // permissions, replaces a file at `to`, and the folder is flushed. The
    // source is removed once the file is in place. False (with the reason
    // in `error`) on any failure, with nothing new at `to`.
    static bool MoveInto(const QString &from, const QString &to, QString *error = nullptr);
    // True for the name of such a temporary file, which a stop between its
    // writing and its rename leaves behind.
    static bool IsTemporaryName(const QString &fileName);
    // Removes the temporaries a stop left in the folder (not below it);
    // how many were removed.
    static int RemoveTemporaries(const QString &folder);
};
