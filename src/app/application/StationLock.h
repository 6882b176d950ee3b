#pragma once

#include <QString>

// The lock that lets one station at a time work on a program folder (its
// watch folders, its queue, its archive). It is an advisory lock on a file
// in the program folder, held by the open file: the system releases it when
// the process ends in any way, also when it is killed, and no child program
// inherits it.
//
// The holder writes "<pid> <start time>\n" into the file (the start time in
// clock ticks since boot, as /proc gives it), so that a process that took
// its number later is not taken for it. The system lets go of a killed
// holder's lock only once the process has wholly ended (a last thread still
// in a disk write, a child between its fork and its program's start still
// holds the file): a start that finds the lock held by a process that is no
// more, or is ending, or by a holder whose line is missing or half written,
// waits for the lock (up to s_endingHolderWait) instead of refusing; only a
// live holder refuses it at once.
class StationLock
{
public:
    explicit StationLock(QString path);
    ~StationLock();
    StationLock(const StationLock &) = delete;
    StationLock &operator=(const StationLock &) = delete;

    // Takes the lock, waiting up to the given time for a holder to end
    // (0: not at all), and beyond it while the holder is not a live
    // process (see above). True when this process holds it.
    bool Acquire(int waitMilliseconds);
    // Whether the holder the lock file names is a live process, neither
    // ending nor a later process under a number used again: false for a
    // missing, empty or half-written line.
    bool IsHolderLive() const;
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

    // How long a start waits for a lock whose holder is not live.
    static constexpr int s_endingHolderWait = 30 * 1000;

private:
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
};
