#pragma once

#include <QString>
#include <QStringList>

// Packs folders into a ZIP archive and unpacks an archive with the Info-ZIP
// tools "zip" and "unzip", run as child processes with argument lists (never
// through a shell, see ChildProgram). Both wait on the calling thread: at most 1000 ms for the
// tool to start and 30000 ms for it to end; a tool still running then is
// killed. Success means the tool ended in time with exit code 0.
class ZipHelper
{
public:
    // Runs "zip -r <archive> ./<folder>/ ..." in the working folder. False at
    // once for an empty folder list.
    static bool ZipFolders(const QString &zipFile, const QString &workingDir, const QStringList &folders);

    // Unpacks the archive into the folder. With overwrite, existing files are
    // replaced; without, they are kept. unzip never waits for an answer on
    // its input. An archive with an entry that would land outside the folder
    // (absolute path, a ".." component) or with a symbolic link is refused
    // before anything is written.
    static bool Unzip(const QString &zipFile, const QString &folder, bool overwrite);

    // The entry names of an archive in archive order; false in *ok when the
    // archive cannot be listed.
    static QStringList ListEntries(const QString &zipFile, bool *ok = nullptr);

    // True when an entry of that name stays inside the folder it is unpacked to.
    static bool IsSafeEntryName(const QString &name);

    // Time limits (tests shorten them).
    static void SetTimeouts(int startMs, int finishMs);
    static void ResetTimeouts();
};
