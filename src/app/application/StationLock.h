#pragma once

#include <QString>

// The lock that lets one station at a time work on a program folder (its
// watch folders, its queue, its archive). It is an advisory lock on a file
// in the program folder, held by the open file: the system releases it when
// the process ends in any way, also when it is killed, and no child program
// inherits it.
class StationLock
{
public:
    explicit StationLock(QString path);
    ~StationLock();
    StationLock(const StationLock &) = delete;
    StationLock &operator=(const StationLock &) = delete;

    // Takes the lock, waiting up to the given time for a holder to end
    // (0: not at all). True when this process holds it.
    bool Acquire(int waitMilliseconds);
    bool IsHeld() const { return m_fd >= 0; }
    // The process id the holder wrote into the file (0 when unknown).
    qint64 HolderPid() const;
    QString Path() const { return m_path; }
    // Why the last Acquire failed: the errno of the lock file's open or
    // lock, 0 when another process holds the lock (or none failed).
    int Error() const { return m_error; }
    // The operator's text for a failed Acquire: the lock file that cannot
    // be used and why, or the station that holds it (`folder` being the
    // program folder); empty while held.
    QString Refusal(const QString &folder) const;

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};
