#include "PrinterMutex.h"

#include <QMutex>

QMutex *PrinterMutex::Get()
{
    // Deliberately never destroyed: worker threads may still hold it while
    // static objects are torn down at exit.
    static QMutex *const mutex = new QMutex;
    return mutex;
}
