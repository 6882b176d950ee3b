#include "PrinterMutex.h"

#include <QDebug>
#include <QWaitCondition>

namespace {

// The hand-over between long holders and waiting short holders.
struct Turns
{
    QMutex mutex;
    QWaitCondition changed;
    int waiting = 0;    // short holders waiting for the lock or a turn
    bool granted = false; // a long holder offers a turn, not yet taken
    bool busy = false;  // a short holder works in a long holder's turn
};

Turns &turns()
{
    // Never destroyed, like the printer mutex itself.
    static Turns *const t = new Turns;
    return *t;
}

} // namespace

QMutex *PrinterMutex::Get()
{
    // Deliberately never destroyed: worker threads may still hold it while
    // static objects are torn down at exit.
    static QMutex *const mutex = new QMutex;
    return mutex;
}

PrinterMutex::ShortHold::ShortHold()
{
    Turns &t = turns();
    QMutexLocker locker(&t.mutex);
    ++t.waiting;
    for (;;) {
        if (t.granted) {
            t.granted = false;
            t.busy = true;
            break;
        }
        if (Get()->tryLock()) {
            m_owned = true;
            break;
        }
        // A holder that gives no turns (a firmware update, a colour
        // preview) is noticed only by trying again.
        t.changed.wait(&t.mutex, 20);
    }
    --t.waiting;
}

PrinterMutex::ShortHold::~ShortHold()
{
    if (m_owned) {
        Get()->unlock();
        return;
    }
    Turns &t = turns();
    QMutexLocker locker(&t.mutex);
    t.busy = false;
    t.changed.wakeAll();
}

bool PrinterMutex::LetWaitingIn(const QMutexLocker<QMutex> &locker)
{
    if (!locker.isLocked() || locker.mutex() != Get())
        return false;
    Turns &t = turns();
    QMutexLocker turnLocker(&t.mutex);
    if (t.waiting == 0)
        return false;
    t.granted = true;
    t.changed.wakeAll();
    // The short holder's printer I/O ends within the USB time-outs; the lock
    // stays with this holder meanwhile, so no one else comes in.
    while (t.granted || t.busy) {
        if (!t.changed.wait(&t.mutex, 10000))
            qWarning() << "PrinterMutex::LetWaitingIn still waiting for a printer query";
    }
    return true;
}
