#pragma once

#include <QString>

// Writes that survive a power cut: a file's data and a folder's entries are
// flushed to the disk before anything that relies on them happens (before a
// source is deleted, before a record is trusted). Safe from any thread.
class DurableFile
{
public:
    // Flushes the file's data to the disk; false when it cannot be opened
    // or flushed.
    static bool SyncFile(const QString &path);
    // Flushes the folder's entries (names created, renamed or removed).
    static bool SyncFolder(const QString &path);
    enum Existing { KeepExisting, ReplaceExisting };
    // Renames `from` to `to` in the same folder after flushing `from`, then
    // flushes the folder. A file at `to` is kept (the rename fails) or
    // replaced in one step.
    static bool CommitRename(const QString &from, const QString &to, Existing existing = KeepExisting);
    // Replaces the file's content with the bytes through a temporary file in
    // the same folder, flushed and renamed into place.
    static bool WriteAtomically(const QString &path, const QByteArray &bytes);
    // True for the name of such a temporary file, which a stop between its
    // writing and its rename leaves behind.
    static bool IsTemporaryName(const QString &fileName);
};
