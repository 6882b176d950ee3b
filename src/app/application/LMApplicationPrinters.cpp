// After every printer query: a printer that may take a page wakes the print
// queue, and the jobs of a printer that has not been able to print for the
// job-move delay go to another printer that can print them. After every
// print run: waiting work is balanced between printers.

#include "LMApplication.h"

#include "FileSystemHelper.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "ZovInterface.h"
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
    for (ZovPrinter *printer : printers) {
        const QString serial = printer->SerialNumber();
        known.insert(serial);
        // A blocked printer that dropped its planes is released on the
        // print queue's worker and then takes pages again, also when
        // nothing waits; its note stays until the release is lasting.
        m_printQueue->ReviewBlockedPrinter(
            serial, PageFate::Reading(ZovInterface::CoreModelName(printer->Model()),
                                      printer->State() != ZovEnums::DISCONNECTED,
                                      printer->State() == ZovEnums::IDLE, printer->CounterLife(),
                                      printer->FreeBuffers(), m_printQueue->OwnBufferFigure(serial)));
        printer->SetNote(m_printQueue->PrinterNote(serial));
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

void LMApplication::onPrinterReleased(const QString &serial)
{
    if (!m_zovManager || !m_printQueue)
        return;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    for (ZovPrinter *printer : printers) {
        if (printer->SerialNumber() == serial)
            printer->SetNote(m_printQueue->PrinterNote(serial));
    }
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

void LMApplication::balanceWaitingJobs()
{
    if (!m_zovManager || !m_printQueue || !m_repository || m_printQueue->IsPrintRunning())
        return;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    // One job at a time, while an idle printer and a loaded one differ by
    // two jobs or more.
    for (int moves = 0; moves < 64; ++moves) {
        const ZovPrinter *idle = nullptr;
        for (const ZovPrinter *printer : printers) {
            if (printer->State() != ZovEnums::DISCONNECTED && !cannotPrintNow(printer)
                && m_printQueue->GetNumberOfJobsForPrinter(printer->SerialNumber(), ZovEnums::Null, ZovEnums::Null)
                       == 0) {
                idle = printer;
                break;
            }
        }
        if (!idle)
            return;
        // The newest waiting job of the printer with the most work waiting
        // that the idle printer can print.
        QString busiest;
        int most = 1;
        for (const ZovPrinter *printer : printers) {
            if (printer->State() == ZovEnums::DISCONNECTED)
                continue; // its jobs wait for it, or move after the job-move delay
            const int jobs =
                m_printQueue->GetNumberOfJobsForPrinter(printer->SerialNumber(), ZovEnums::Null, ZovEnums::Null);
            if (jobs > most) {
                most = jobs;
                busiest = printer->SerialNumber();
            }
        }
        if (busiest.isEmpty())
            return;
        ZovPrintJob *job = nullptr;
        const QList<ZovPrintJob *> jobs = m_printQueue->Jobs();
        for (auto it = jobs.crbegin(); it != jobs.crend() && !job; ++it) {
            ZovPrintJob *candidate = *it;
            if (candidate->PrinterSerialNumber() == busiest && !candidate->IsDuplex()
                && idle->SupportsMediaSize(candidate->OriginalMedia()))
                job = candidate;
        }
        if (!job)
            return;
        const ZovEnums::ZovMediaSize size = job->OriginalMedia();
        ZovPrintJob *moved = PrepareJob(size, job->ImagePath(), job->PatternImagePath());
        if (!moved)
            return;
        // Another printer without work waiting may be chosen: as good.
        if (m_printQueue->GetNumberOfJobsForPrinter(moved->PrinterSerialNumber(), ZovEnums::Null, ZovEnums::Null)
            != 0) {
            delete moved;
            return;
        }
        if (size == ZovEnums::CSP_8x4x2 || size == ZovEnums::CSP_8x4x3)
            moved->SetMedia(ZovEnums::CSP_8x4);
        if (!m_printQueue->ReplaceJob(job, moved)) {
            delete moved;
            return;
        }
        qDebug() << "LMApplication::balanceWaitingJobs" << FileSystemHelper::GetFileNameFromPath(moved->ImagePath())
                 << "from" << busiest << "to" << moved->PrinterSerialNumber();
    }
}
