#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Packs folders into a ZIP archive and unpacks an archive with the Info-ZIP
// tools "zip" and "unzip", run as child processes with argument lists (never
// through a shell, see ChildProgram). Both wait on the calling thread: at most 1000 ms for the
// tool to start and 30000 ms for it to end; a tool still running then is
// killed. Success means the tool ended in time with exit code 0.
class ZipHelper
{
public:
    // Runs "zip -r -y <archive> ./<folder>/ ..." in the working folder: a
    // link is stored as a link, never followed (an import refuses it).
    // False at once for an empty folder list.
    static bool ZipFolders(const QString &zipFile, const QString &workingDir, const QStringList &folders);

    // Packs the files named (relative to the working folder, given to zip on
    // its standard input, so there may be any number of them) into a new
    // archive; links are stored as links; names are taken literally, and a
    // name with a line break is refused. The tool may take finishMs (at
    // least the usual time) to end. False at once for an empty list.
    static bool ZipFiles(const QString &zipFile, const QString &workingDir, const QStringList &files, int finishMs,
                         QString *reason = nullptr);

    // Bounds of what one archive may unpack to.
    struct Limits
    {
        qint64 maxBytes = 0;
        int maxEntries = 0;
    };
    // The bounds of the plain Unzip: 4 GiB and 100,000 entries.
    static Limits DefaultLimits();

    // Unpacks the archive into the folder. With overwrite, existing files are
    // replaced; without, they are kept. unzip never waits for an answer on
    // its input. Refused before anything is written: an entry that would
    // land outside the folder (absolute path, a ".." component), an entry
    // the listing marks as a link, more entries or more declared bytes than
    // the limits. While unzip runs the folder is watched, and unzip is
    // stopped as soon as it holds more than the limits allow (sizes in an
    // archive can lie) or anything that is not a plain file or folder;
    // after it the folder is walked once more without following links (a
    // link can hide behind another host system's mode bits). On such a
    // refusal what the run added to the folder is removed again. The
    // folder is meant to be a new one: its whole content is checked.
    static bool Unzip(const QString &zipFile, const QString &folder, bool overwrite);
    // The same with the bounds given; *reason says why it failed. With
    // *cancel set, unzip is stopped within a tenth of a second and what it
    // wrote is left for the caller. Where unzip itself failed, *toolMessages
    // gets what it said (its output, error output and exit code, as it
    // wrote them: for a log or a publisher's tool, not for the operator).
    static bool Unzip(const QString &zipFile, const QString &folder, bool overwrite, const Limits &limits,
                      QString *reason, const std::atomic<bool> *cancel = nullptr, QString *toolMessages = nullptr);

    // The entry names of an archive in archive order; false in *ok when the
    // archive cannot be listed.
    static QStringList ListEntries(const QString &zipFile, bool *ok = nullptr);

    // True when an entry of that name stays inside the folder it is unpacked to.
    static bool IsSafeEntryName(const QString &name);

    // Time limits (tests shorten them).
    static void SetTimeouts(int startMs, int finishMs);
    static void ResetTimeouts();
};
