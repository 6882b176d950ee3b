// After every printer query: a printer that may take a page wakes the print
// queue, and the jobs of a printer that has not been able to print for the
// job-move delay go to another printer that can print them.

#include "LMApplication.h"

#include "FileSystemHelper.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QSet>

void LMApplication::onPrintersQueried()
{
    if (!m_zovManager || !m_printQueue)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    QSet<QString> known;
    bool someoneReady = false;
    for (const ZovPrinter *printer : printers) {
        const QString serial = printer->SerialNumber();
        known.insert(serial);
        if (cannotPrintNow(printer)) {
            if (!m_troubleSince.contains(serial))
                m_troubleSince.insert(serial, now);
            continue;
        }
        m_troubleSince.remove(serial);
        if (printer->FreeBuffers() > 0
            && m_printQueue->GetNumberOfJobsForPrinter(serial, ZovEnums::Null, ZovEnums::Null) > 0)
            someoneReady = true;
    }
    // A printer the manager no longer lists is disconnected.
    const QList<ZovPrintJob *> jobs = m_printQueue->Jobs();
    for (const ZovPrintJob *job : jobs) {
        const QString serial = job->PrinterSerialNumber();
        if (!known.contains(serial) && !m_troubleSince.contains(serial))
            m_troubleSince.insert(serial, now);
    }
    if (someoneReady)
        m_printQueue->PrinterReady();
    moveJobsOfStuckPrinters();
}

void LMApplication::moveJobsOfStuckPrinters()
{
    // Jobs read by a run under way stay where they are until its result.
    if (m_printQueue->IsPrintRunning() || !m_repository)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    QSet<QString> stuck;
    for (auto it = m_troubleSince.constBegin(); it != m_troubleSince.constEnd(); ++it) {
        if (it.value().msecsTo(now) >= m_jobMoveDelay)
            stuck.insert(it.key());
    }
    if (stuck.isEmpty())
        return;

    const QList<ZovPrintJob *> jobs = m_printQueue->Jobs();
    for (ZovPrintJob *job : jobs) {
        const QString from = job->PrinterSerialNumber();
        // A duplex side belongs with its other side on one printer.
        if (!stuck.contains(from) || job->IsDuplex())
            continue;
        const ZovEnums::ZovMediaSize size = job->OriginalMedia();
        // Prepared again for the printer it goes to (its profile, flags and
        // media); the printer choice leaves out printers that cannot print.
        ZovPrintJob *moved = PrepareJob(size, job->ImagePath(), job->PatternImagePath());
        if (!moved)
            continue;
        const QString to = moved->PrinterSerialNumber();
        if (to == from || stuck.contains(to) || m_troubleSince.contains(to)) {
            delete moved;
            continue;
        }
        if (size == ZovEnums::CSP_8x4x2 || size == ZovEnums::CSP_8x4x3)
            moved->SetMedia(ZovEnums::CSP_8x4);
        const QString file = FileSystemHelper::GetFileNameFromPath(job->ImagePath());
        if (!m_printQueue->ReplaceJob(job, moved)) {
            delete moved;
            continue;
        }
        qDebug() << "LMApplication::moveJobsOfStuckPrinters" << file << "from" << from << "to" << to;
        qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                    + tr("Print of %1 moved from printer %2 to printer %3: printer %2 has not "
                                         "been able to print for %4 seconds")
                                          .arg(file, from, to)
                                          .arg(m_jobMoveDelay / 1000);
    }
}
