#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// File names that are not valid UTF-8 (from old cameras, Windows shares and
// mounts with another character set). The program names files by text, and
// such a name has no text that leads back to its bytes: the file can be
// listed but not opened, read or removed by that name. Such a file is given
// a valid name beside its own, derived from its bytes, so that it goes the
// way of every other photo; these are the pieces for that.
class UndecodableNames
{
public:
    struct Entry
    {
        QByteArray name;
        // A regular file under the name itself; a symbolic link is never
        // one, whatever it leads to (it is not followed).
        bool regularFile = false;
        bool symbolicLink = false;
        // The last change of the file's content or status (ms since the
        // epoch).
        qint64 changedMs = 0;
        // What the file is now (device, inode, size, modification time),
        // to tell whether it is still the same one.
        QByteArray identity;
    };

    // The entries of the folder whose names are not valid UTF-8; hidden
    // ones (a name starting with ".") are left out as in every listing of a
    // watch folder. A symbolic link is looked at itself, never followed.
    static QList<Entry> List(const QString &folder);
    // Whether the name's bytes are valid UTF-8, so that its text leads back
    // to them.
    static bool IsValid(const QByteArray &name);
    // The name for the operator: its characters, and each byte that is no
    // part of one as "\xNN".
    static QString Readable(const QByteArray &name);
    // A valid name for it: each byte that is no part of a character read as
    // in Windows-1252 (Latin-1 with the typographic characters; most such
    // names come from there), the n-th choice with "-<n>" before the
    // extension. A name longer than the bytes given keeps its beginning, cut
    // between two characters, followed by "-" and eight hexadecimal digits
    // of a hash of the whole name.
    static QString Derived(const QByteArray &name, int choice, int maxBytes);
    // Renames the entry in the folder to the new name, never over an
    // existing file: 0 on success, else the system's error number (EEXIST
    // when the new name is taken).
    static int RenameNoReplace(const QString &folder, const QByteArray &from, const QString &to);
};
