#pragma once

#include <QMutex>
#include <QMutexLocker>

// The process-wide lock for printer I/O. The printer interface holds it for
// every printer query, print run and firmware update and lends it out; image
// work that must not overlap printer I/O (profile information, EXIF reads,
// colour previews) takes it around the tool run.
class PrinterMutex
{
public:
    // Never null; the same non-recursive mutex for the whole process, alive
    // until the process ends.
    static QMutex *Get();

    // Printer I/O of a short holder that must not wait behind a long one:
    // the printer query of the refresh loop behind a print run that sends a
    // page to one printer after another. It either takes the lock itself or,
    // while the lock is held by a long holder, gets its turn at that holder's
    // next break (LetWaitingIn): the long holder keeps the lock and waits
    // until the short holder is done, so nobody else comes in between.
    class ShortHold
    {
    public:
        ShortHold();
        ~ShortHold();
        ShortHold(const ShortHold &) = delete;
        ShortHold &operator=(const ShortHold &) = delete;

    private:
        bool m_owned = false;
    };

    // Called by a long holder, holding the lock through `locker`, between two
    // steps that leave no printer connection open: when a short holder
    // waits, lets it do its work now and returns once it is done. True when
    // a short holder had its turn.
    static bool LetWaitingIn(const QMutexLocker<QMutex> &locker);
};
