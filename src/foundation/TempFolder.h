#pragma once

#include <QString>
#include <QStringList>

// The process's own temporary folder: made on first use inside the system's
// temporary location (TMPDIR), readable by the owner only, with a name no
// other process can predict, and removed with everything in it when the
// process ends normally. Safe to use from any thread.
//
// A run holds a lock (".zovlumo-run.lock", flock) in its folder for as long
// as it lives, so that a later start can tell the folders of runs that
// ended, even by a kill or a power cut, from those of stations running now.
class TempFolder
{
public:
    // The folder's absolute path; empty when it could not be made, or when
    // its run lock could not be taken (a later start would take such a
    // folder for a leftover and remove it while it is used: another one is
    // tried, a few times).
    static QString Path();
    // A path inside the folder that nothing uses yet: a new random UUID
    // (36 characters, no braces) followed by the suffix (".jpg", or empty).
    // Empty when the folder could not be made.
    static QString NewFilePath(const QString &suffix = QString());

    // The temporary location the station's folders go into: TMPDIR (the
    // system's) where it is an absolute path whose folders, up to the root,
    // are the station user's or root's and writable by no one else unless
    // sticky (no one else can rename a folder made there or put another in
    // its place), else /tmp where that holds; empty (*why says why) when
    // neither does.
    static QString Location(QString *why = nullptr);
    // Whether the folder and every folder above it hold as above.
    static bool IsPrivateLocation(const QString &folder, QString *why = nullptr);

    // Marks another folder of this run in the temporary location (one that
    // must outlive the private folder, such as a package handed to an
    // installer) as this run's, for as long as the run lives or until the
    // hold is let go. Returns the hold (the descriptor of the lock), -1
    // when the lock could not be taken.
    static int HoldWhileRunning(const QString &folder);
    // Lets go of a hold: for a folder given up (its lock file is no more
    // held open). -1 is nothing.
    static void LetGo(int hold);

    // Removes what earlier runs of this user left in the temporary location,
    // recognised by their names: private folders ("zovlumo-" and six
    // letters or digits) and folders whose names begin with one of
    // `otherPrefixes`. A folder whose run still holds its lock is never
    // touched. A folder of another prefix whose run ended is removed once it
    // is older than otherMinimumAgeSeconds (someone else may still read it
    // for a while: an installer); a folder without a lock (made by an older
    // version) once it is older than a day. Returns what it removed, for
    // the log.
    static QStringList RemoveLeftovers(const QStringList &otherPrefixes, qint64 otherMinimumAgeSeconds);

    static const QString s_runLockName;
};
