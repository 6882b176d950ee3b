#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Path joining and file, folder and text-file operations. Stateless; every
// member is static and safe to call from any thread. Nothing here logs or
// asks the user: failures come back as false or as an empty string.
class FileSystemHelper
{
public:
    FileSystemHelper() = default;

    // first + "/" + second (always), then "/" + each further non-empty part;
    // the result is cleaned (no doubled separators, "." and ".." resolved,
    // no trailing separator except for the root).
    static QString PathCombine(const QString &first, const QString &second,
                               const QString &third = QString(), const QString &fourth = QString(),
                               const QString &fifth = QString(), const QString &sixth = QString(),
                               const QString &seventh = QString(), const QString &eighth = QString());

    // True when the folder exists afterwards (made with every missing parent).
    static bool CreateDirectory(const QString &path);
    // True for an existing file or folder.
    static bool FileExists(const QString &path);
    // Replaces the file's content with the text (UTF-8, no byte-order mark,
    // line ends as given). False when the file cannot be opened or the text
    // could not be written completely. The folder is not created.
    static bool WriteTextFile(const QString &path, const QString &text);
    // The whole file as UTF-8 text; empty when missing or unreadable.
    static QString ReadTextFile(const QString &path);
    static bool DeleteFile(const QString &path);
    // Renames, also across file systems; never replaces an existing target.
    static bool MoveFile(const QString &from, const QString &to);
    // True when nothing of the folder is left (also when it never existed).
    static bool DeleteFolder(const QString &path);
    // Copies a file, or a folder tree into a new folder `to` (exactly one
    // new level; false when `to` exists or its parent is missing). Only
    // plain files and folders are copied: a symbolic link, FIFO, socket or
    // device anywhere in the tree (or as `from`) makes the copy fail, and
    // nothing is read or written through a link.
    static bool CopyFolder(const QString &from, const QString &to);

    // Bounds of a tree that came from outside (an unpacked archive).
    struct TreeLimits
    {
        qint64 maxBytes = 0;
        int maxEntries = 0;
    };
    struct TreeReport
    {
        bool ok = false;
        int entries = 0;   // files and folders below the top folder
        qint64 bytes = 0;  // their sizes added up
        QString problem;   // why not ok, naming the entry
    };
    // Walks the folder without following links (lstat): ok when it is a
    // folder holding only plain files and folders, no more entries and
    // bytes than the limits. Stops at the first problem.
    static TreeReport InspectTree(const QString &folder, const TreeLimits &limits);

    // The bytes of a plain file, opened without following a link and
    // without waiting on a FIFO; empty with *ok false for a link, anything
    // that is not a plain file, a file larger than maxBytes or an error
    // (*error then says which, as the system tells it).
    static QByteArray ReadFileNoFollow(const QString &path, qint64 maxBytes, bool *ok = nullptr,
                                       QString *error = nullptr);
    // A plain file opened for reading as ReadFileNoFollow opens it: the
    // descriptor (the caller closes it) and its size, or -1 (*error says
    // why).
    static int OpenPlainFileNoFollow(const QString &path, qint64 *size, QString *error = nullptr);
    // Streams a record of the station's own line by line (each line
    // without its '\n'): opened as ReadFileNoFollow opens, and refused
    // unless it is a plain file of this user's. At most maxBytes are read;
    // a line the bound cuts is not given. `line` returns false to stop.
    // False (*error says why) when the file is refused or cannot be read.
    static bool ReadOwnLinesNoFollow(const QString &path, qint64 maxBytes,
                                     const std::function<bool(const QByteArray &line)> &line,
                                     QString *error = nullptr);
    // A small list of the station's own, read whole as ReadOwnLinesNoFollow
    // reads: true with no lines when there is none (or it cannot be
    // looked up); false (*error says why)
    // when it holds more than maxBytes, is refused or cannot be read.
    static bool ReadOwnListNoFollow(const QString &path, qint64 maxBytes, QList<QByteArray> *lines,
                                    QString *error = nullptr);
    // The most bytes one name may take in the folder's file system (names
    // are UTF-8 on disk); 255 when the file system does not say.
    static int NameMax(const QString &folder);
    // True when the file system can take the path: its last name within
    // NameMax of its folder and the whole path within the system's limit.
    static bool NameFits(const QString &path);

    static QString GetFileNameWithoutExtension(const QString &name);
    static QString GetFileNameFromPath(const QString &path);
    static QString GetFileNameWithoutExtensionFromPath(const QString &path);
};
