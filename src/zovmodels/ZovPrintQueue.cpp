#include "ZovPrintQueue.h"

#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "Mapper.h"
#include "PhotoRelease.h"
#include "PreparedFileName.h"
#include "PreparedFileRecord.h"
#include "SettingsModel.h"
#include "ZovImageArchiver.h"
#include "ZovInterface.h"
#include "ZovPrintJob.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>

ZovPrintQueue::ZovPrintQueue(QObject *parent, SettingsModel *settings)
    : QObject(parent)
    , m_sendTimer(new QTimer(this))
    , m_runTimer(new QTimer(this))
    , m_runPool(new QThreadPool(this))
    , m_settings(settings)
{
    m_runPool->setMaxThreadCount(1);
    m_runTimer->setSingleShot(true);
    connect(m_sendTimer, &QTimer::timeout, this, &ZovPrintQueue::sendJobs);
    connect(m_runTimer, &QTimer::timeout, this, &ZovPrintQueue::sendJobs);
    // The result is handled once the run has finished, so no tick can start
    // a new run between the end of a run and the handling of its result.
    connect(&m_printWatcher, &QFutureWatcher<ZovPrintRunResult>::finished, this, [this] { onPrintResult(0); });
}

ZovPrintQueue::~ZovPrintQueue()
{
    m_printWatcher.disconnect(this);
    m_printWatcher.cancel();
    for (QFutureWatcher<bool> *watcher : std::as_const(m_releases))
        watcher->disconnect(this);
    // A run or a release under way reads the interface and copies only;
    // it ends before its pool is released (one not started yet still runs:
    // a release is work that must not be lost).
    m_runPool->waitForDone();
}

void ZovPrintQueue::AddJob(ZovPrintJob *job)
{
    if (!job)
        return;
    job->setParent(this);
    m_jobs.append(job);
    if (!m_sendTimer->isActive())
        m_sendTimer->start(m_sendInterval);
    requestRun();
}

bool ZovPrintQueue::ReplaceJob(ZovPrintJob *job, ZovPrintJob *replacement)
{
    const qsizetype index = m_jobs.indexOf(job);
    if (m_runInFlight || index < 0 || !replacement || replacement == job)
        return false;
    // A job whose file is on a page open on its printer stays: that page
    // is finished or decided there, by its file.
    if (m_fate->IsOnOpenPage(job->ImagePath())) {
        qDebug() << "ZovPrintQueue::ReplaceJob" << job->Id() << "stays: its file is on a page open on its printer";
        return false;
    }
    replacement->setParent(this);
    m_jobs[index] = replacement;
    auto it = m_pendingCounts.find(job->PrinterSerialNumber());
    if (it != m_pendingCounts.end())
        --it.value();
    m_pendingCounts[replacement->PrinterSerialNumber()] += 1;
    m_reported.remove(job->Id());
    m_composeFailures.remove(job->Id());
    job->deleteLater();
    requestRun();
    return true;
}

void ZovPrintQueue::PrinterReady()
{
    if (!m_jobs.isEmpty())
        requestRun();
}

void ZovPrintQueue::requestRun(int delayMilliseconds)
{
    if (m_runInFlight) {
        if (delayMilliseconds == 0)
            m_runRequested = true;
        return;
    }
    if (m_runTimer->isActive() && m_runTimer->remainingTime() <= delayMilliseconds)
        return;
    m_runTimer->start(delayMilliseconds);
}

void ZovPrintQueue::AddJobs(QList<ZovPrintJob *> jobs)
{
    for (ZovPrintJob *job : jobs)
        AddJob(job);
}

void ZovPrintQueue::Pause()
{
    m_isRunning = false;
}

void ZovPrintQueue::Run()
{
    m_isRunning = true;
}

void ZovPrintQueue::PausePrinting()
{
    m_isForcedRunning = false;
}

void ZovPrintQueue::ResumePrinting()
{
    m_isForcedRunning = true;
}

void ZovPrintQueue::RegisterJobsForPrinter(QString serial, int count)
{
    m_pendingCounts[serial] += count;
}

int ZovPrintQueue::GetNumberOfJobsForPrinter(QString serial, ZovEnums::ZovMediaSize media,
                                             ZovEnums::ZovMediaSize installedMedia)
{
    Q_UNUSED(media)
    Q_UNUSED(installedMedia)
    return m_pendingCounts.value(serial, 0);
}

void ZovPrintQueue::Cancel()
{
    m_printWatcher.cancel();
    // A release goes to its end; what follows it (a run) does not.
    for (QFutureWatcher<bool> *watcher : std::as_const(m_releases)) {
        watcher->disconnect(this);
        watcher->deleteLater();
    }
    m_releases.clear();
}

bool ZovPrintQueue::IsPrintRunning() const
{
    return m_printWatcher.isRunning() || m_runInFlight;
}

bool ZovPrintQueue::WaitForRun(int timeoutMilliseconds)
{
    QDeadlineTimer deadline(timeoutMilliseconds);
    while (m_printWatcher.future().isRunning()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    // Releases share the runs' worker.
    return m_runPool->waitForDone(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())));
}

void ZovPrintQueue::SetSendInterval(int milliseconds)
{
    m_sendInterval = milliseconds;
    if (m_sendTimer->isActive())
        m_sendTimer->start(milliseconds);
}

void ZovPrintQueue::SetInterface(ZovInterface *zovInterface)
{
    m_interface = zovInterface;
}

void ZovPrintQueue::SetArchiver(ZovImageArchiver *archiver)
{
    m_archiver = archiver;
}

void ZovPrintQueue::SetSettings(SettingsModel *settings)
{
    m_settings = settings;
}

void ZovPrintQueue::SetProgramFolder(const QString &folder)
{
    m_programFolder = folder;
}

void ZovPrintQueue::KeepBlockedPrintersIn(const QString &folder)
{
    // The printers that may still hold a page written off stay blocked
    // across a stop.
    m_fate->KeepBlockedIn(FileSystemHelper::PathCombine(folder, s_blockedPrintersFileName));
    // So do the buffer figures units proved where they differ from their model's.
    m_bufferFigures->KeepIn(FileSystemHelper::PathCombine(folder, BufferFigures::s_fileName));
    // Their block was said when it began: a start does not say it again
    // for the jobs that wait for them.
    const QHash<QString, PageFate::Blocked> blocked = m_fate->BlockedPrinters();
    for (auto it = blocked.cbegin(); it != blocked.cend(); ++it)
        m_blockedSaid.insert(it.key());
}

ZovInterface *ZovPrintQueue::Interface() const
{
    return m_interface;
}

ZovImageArchiver *ZovPrintQueue::Archiver() const
{
    return m_archiver;
}

SettingsModel *ZovPrintQueue::settings() const
{
    return m_settings;
}

ZovInterface *ZovPrintQueue::zovInterface() const
{
    return m_interface;
}

ZovImageArchiver *ZovPrintQueue::archiver() const
{
    return m_archiver;
}

void ZovPrintQueue::sendJobs()
{
    ZovInterface *printerInterface = nullptr;
    ZovPrintRunInput input;
    if (!prepareRun(&input, &printerInterface))
        return;
    m_runInFlight = true;
    m_runRequested = false;
    m_runTimer->stop();
    const std::shared_ptr<PageFate> fate = m_fate;
    m_printWatcher.setFuture(QtConcurrent::run(
        m_runPool, [fate, printerInterface, input] { return runPrint(*fate, *printerInterface, input); }));
}

ZovPrintRunResult ZovPrintQueue::runPrint(PageFate &fate, ZovInterface &printerInterface, const ZovPrintRunInput &input)
{
    // A list of blocked printers whose last write failed is written again
    // first.
    fate.WriteBlockedAgain();
    return printerInterface.Print(input);
}

bool ZovPrintQueue::prepareRun(ZovPrintRunInput *runInput, ZovInterface **runInterface)
{
    qDebug() << "ZovPrintQueue::sendJobs Jobs Count: " << m_jobs.size() << "isRunning: " << m_isRunning
             << "isForcedRunning: " << m_isForcedRunning;
    // A page open on a printer is decided in a run also when no job waits.
    if ((m_jobs.isEmpty() && m_fate->OpenPages().isEmpty()) || !m_isRunning || !m_isForcedRunning || m_runInFlight)
        return false;
    ZovInterface *printerInterface = zovInterface();
    if (!printerInterface) {
        qWarning() << "ZovPrintQueue::sendJobs no printer interface";
        return false;
    }
    qDebug() << "ZovPrintQueue::sendJobs Sending jobs";

    // The run gets values only: the jobs and settings are copied here.
    ZovPrintRunInput input = ZovInterface::MakePrintInput(m_jobs, settings(), m_programFolder);
    // What goes to a printer is written down beside each file right before
    // the command that makes the printer print, with the printer's life
    // counter, and what reached it at once after: a stop in between, or a
    // START whose transfer failed, leaves a page whose printer's counter
    // tells whether it printed. A page whose records cannot be written is
    // not printed and waits. PageFate owns these states.
    QHash<QString, QString> images;
    for (const ZovPrintJob *job : std::as_const(m_jobs)) {
        images.insert(job->Id(), job->ImagePath());
        // A page a stop left on its way is found in the file's record.
        m_fate->Found(job->ImagePath());
    }
    const bool archiving = settings() && settings()->IsArchiveImages();
    const QString archiveRoot = archiver() ? archiver()->Root() : QString();
    WireRun(input, m_fate, images, archiving, archiveRoot, printerInterface->OpenPageGiveUpMs());
    input.bufferFigures = m_bufferFigures;
    *runInput = input;
    *runInterface = printerInterface;
    return true;
}

void ZovPrintQueue::WireRun(ZovPrintRunInput &input, const std::shared_ptr<PageFate> &fate,
                            const QHash<QString, QString> &images, bool archiving, const QString &archiveRoot,
                            qint64 giveUpMs)
{
    // A file's prints on the page (copies of one file share a page).
    const auto printsOf = [images](const QStringList &ids) {
        QHash<QString, int> prints;
        for (const QString &id : ids) {
            const QString file = images.value(id);
            if (!file.isEmpty())
                ++prints[file];
        }
        return prints;
    };
    input.pageReady = [printsOf, fate](const QStringList &ids) {
        const QHash<QString, int> prints = printsOf(ids);
        for (auto it = prints.cbegin(); it != prints.cend(); ++it) {
            if (!fate->Prove(it.key()))
                return false;
        }
        return true;
    };
    input.pageSending = [printsOf, fate](const QStringList &ids, const QString &printerSerial,
                                         const PageFate::Count &count) {
        return fate->Mark(printsOf(ids), printerSerial, count);
    };
    input.pageSent = [printsOf, fate](const QStringList &ids) { fate->Sent(printsOf(ids)); };
    input.bufferTakenBetweenRuns = [fate](const QString &printerSerial) {
        return fate->BufferTakenBetweenRuns(printerSerial);
    };
    input.pageNotSent = [printsOf, fate](const QStringList &ids) { fate->NotSent(printsOf(ids)); };
    input.pageHeld = [printsOf, fate](const QStringList &ids, const QString &printerSerial,
                                      const PageFate::Count &count) {
        fate->Hold(printsOf(ids), ids, printerSerial, count);
    };
    input.pageUncertain = [printsOf, fate](const QStringList &ids, const QString &printerSerial,
                                           const PageFate::Count &count) {
        fate->Doubt(printsOf(ids), ids, printerSerial, count);
    };
    input.openPageSending = [fate](const QHash<QString, int> &prints, const QString &printerSerial,
                                   const PageFate::Count &count) { return fate->Mark(prints, printerSerial, count); };
    input.openPageNotSent = [fate](const QHash<QString, int> &prints) { fate->NotSent(prints); };
    input.openPageHeld = [fate](const QHash<QString, int> &prints, const QStringList &jobIds,
                                const QString &printerSerial, const PageFate::Count &count) {
        fate->Hold(prints, jobIds, printerSerial, count);
    };
    input.openPageUncertain = [fate](const QHash<QString, int> &prints, const QStringList &jobIds,
                                     const QString &printerSerial, const PageFate::Count &count) {
        fate->Doubt(prints, jobIds, printerSerial, count);
    };
    input.pageObserved = [fate](const QString &printerSerial, const PageFate::Snapshot &printer, bool settled) {
        fate->Observe(printerSerial, printer, settled);
    };
    input.pageRestarted = [fate](const QString &printerSerial, int counter) {
        fate->Restarted(printerSerial, counter);
    };
    input.pageRestarting = [fate](const QString &printerSerial) { return fate->Restarting(printerSerial); };
    input.openPages = fate->OpenPages();
    input.blockedPrinters = fate->BlockedPrinters();
    input.releaseUnwritten = [fate](const QString &printerSerial) {
        return fate->ReleasesUnwritten().contains(printerSerial);
    };
    input.pageDecided = [fate, archiving, archiveRoot, giveUpMs](const QString &file, const PageFate::Step &step,
                                                                 const PageFate::OpenPage &page) {
        // Without its copy the page stays open, and the copy is tried
        // again in the next run: the count never falls on a file that
        // would then be deleted with no copy left.
        if (step.verdict == PageFate::Unknown
            && !keepMayHavePrinted(file, archiving, archiveRoot,
                                   whyMayHavePrinted(step.why, giveUpMs, page.evidence.tries,
                                                     page.evidence.triesExact)))
            return 0;
        // Not printed: said once its mark is off the disk, so that no start
        // finds the page again and decides it from a mark that lags this
        // run (and says it twice); a mark that cannot be taken back leaves
        // the page open.
        if (step.verdict == PageFate::Still) {
            const int counted = fate->Decide(file, step.verdict);
            if (counted >= 0)
                reportDecided(file, page, step);
            return qMax(0, counted);
        }
        reportDecided(file, page, step);
        return fate->Decide(file, step.verdict);
    };
    // Where a file that may have printed is kept (keepMayHavePrinted).
    const auto keptFolderOf = [archiving, archiveRoot](const QString &file) {
        return archiving && !archiveRoot.isEmpty() ? archiveRoot : PrintedFolderOf(file);
    };
    input.pageWaiting = [fate, keptFolderOf, giveUpMs](const QString &file, const QString &printerSerial, bool held) {
        fate->Told(printerSerial);
        const QString keptIn = keptFolderOf(file);
        // A held page never had its command to print: given up, it is owed
        // again, not counted. Nor is one whose planes were read held after
        // its last command, which then did not take.
        const bool heldUnprinted = !held && fate->OpenPages().value(printerSerial).evidence.planesHeld;
        const QString text =
            heldUnprinted
                ? tr("The print file %1 was on its way to printer %2, which is not connected: the printer held its "
                     "page without printing it, and the page is finished once the printer is back. Should the "
                     "printer stay away for %3 hours, the file is printed anew")
                      .arg(QFileInfo(file).fileName(), printerSerial)
                      .arg(giveUpMs / 3600000)
            : held ? tr("The print file %1 was on its way to printer %2, which is not connected: its page waits in "
                      "that printer without its command to print, and is finished once the printer is back. Should "
                      "the printer stay away for %3 hours, the file is printed anew")
                       .arg(QFileInfo(file).fileName(), printerSerial)
                       .arg(giveUpMs / 3600000)
                 : tr("The print file %1 was on its way to printer %2, which is not connected: the page waits for "
                      "that printer and its counter decides whether it printed once it is back. Should the printer "
                      "stay away for %3 hours, the file is kept in %4 and counts as printed")
                       .arg(QFileInfo(file).fileName(), printerSerial)
                       .arg(giveUpMs / 3600000)
                       .arg(QDir::toNativeSeparators(keptIn));
        qWarning().noquote() << "EVTREG_" << text;
    };
    input.pageBlocked = [fate, keptFolderOf, giveUpMs](const QString &printerSerial, const PageFate::Blocked &blocked,
                                                       PageFate::BlockReason why, const QStringList &files) {
        // A page written off while its printer is away: the list keeps
        // where its files' copies are, for the event that may ask to print
        // them again from there.
        PageFate::Blocked kept = blocked;
        if (why == PageFate::AwayWrittenOff) {
            kept.writtenOff.clear();
            for (const QString &file : files)
                kept.writtenOff.append(QDir(keptFolderOf(file)).filePath(QFileInfo(file).fileName()));
        }
        // Said, and lasting, before the list that makes the block known
        // is written: a start takes every block it reads as said.
        const PageFate::Evidence evidence = fate->OpenPages().value(printerSerial).evidence;
        fate->Block(printerSerial, kept, [&] {
            reportBlocked(printerSerial, why, files, giveUpMs, evidence.tries, evidence.triesExact,
                          evidence.planesHeld);
        });
        if (why == PageFate::StartsLost)
            fate->BlockedFor(printerSerial);
    };
    input.pageUnblocked = [fate](const QString &printerSerial, const PageFate::Snapshot &printer) {
        return release(*fate, printerSerial, printer);
    };

}

void ZovPrintQueue::onPrintResult(int progress)
{
    Q_UNUSED(progress)
    m_runInFlight = false;
    if (m_printWatcher.isCanceled() || m_printWatcher.future().resultCount() < 1)
        return;
    handleResult(m_printWatcher.result());
}

void ZovPrintQueue::handleResult(const ZovPrintRunResult &result)
{
    qDebug() << "ZovPrintQueue::onPrintResult Jobs sent to printer: " << result.printedIds.size();
    // A printer blocked again later is said again.
    for (auto it = m_blockedSaid.begin(); it != m_blockedSaid.end();)
        it = m_fate->IsBlocked(*it) ? std::next(it) : m_blockedSaid.erase(it);

    auto findJob = [this](const QString &id) -> ZovPrintJob * {
        for (ZovPrintJob *job : std::as_const(m_jobs)) {
            if (job->Id() == id)
                return job;
        }
        return nullptr;
    };
    // A printer that took a page: what it could not do before is news again
    // (a job of its own printed by another printer is no news of it).
    for (const QString &serial : result.printersThatTookPages)
        m_printerNoticesSaid.remove(serial);
    for (const ZovJobNotice &notice : result.notices) {
        if (const ZovPrintJob *job = findJob(notice.jobId))
            reportNotice(notice, job);
        // A page that was composed but not sent ends a run of failed
        // compositions.
        if (notice.issue == ZovJobNotice::SendFailed && !result.composeFailedIds.contains(notice.jobId))
            m_composeFailures.remove(notice.jobId);
    }

    // Prints an uncertain page was found to have made: that many jobs of
    // its file have printed.
    QHash<QString, int> counted = result.countedByFile;
    QStringList countedIds;
    for (const ZovPrintJob *job : std::as_const(m_jobs)) {
        int &left = counted[job->ImagePath()];
        if (left > 0 && !result.printedIds.contains(job->Id())) {
            countedIds.append(job->Id());
            --left;
        }
    }
    const QList<ZovPrintJob *> jobs = m_jobs;
    for (ZovPrintJob *job : jobs) {
        if (result.printedIds.contains(job->Id()) || countedIds.contains(job->Id()))
            finishJob(job, true);
        else if (result.removedIds.contains(job->Id()))
            finishJob(job, false);
        else if (result.composeFailedIds.contains(job->Id()) && countComposeFailure(job))
            finishJob(job, false);
    }
    if (m_jobs.isEmpty()) {
        m_sendTimer->stop();
        m_runTimer->stop();
        m_runRequested = false;
    } else if (m_runRequested) {
        requestRun();
    } else if (result.nextPageInMs >= 0) {
        // A printer that waited for the spacing between its pages may take
        // its next page then.
        requestRun(result.nextPageInMs);
    }
    emit printResultHandled(result);
}

void ZovPrintQueue::finishJob(ZovPrintJob *job, bool printed)
{
    const QString imagePath = job->ImagePath();
    int sameImage = 0;
    for (const ZovPrintJob *other : std::as_const(m_jobs)) {
        if (other->ImagePath() == imagePath)
            ++sameImage;
    }
    if (printed && sameImage == 1) {
        const SettingsModel *model = settings();
        const bool archive = model && model->IsArchiveImages();
        bool ok = false;
        if (archive) {
            ZovImageArchiver *imageArchiver = archiver();
            ok = imageArchiver && imageArchiver->Archive(imagePath, job->OriginalMedia());
            qDebug() << "ZovPrintQueue::onPrintResult Archive image success: " << ok;
        } else {
            ok = FileSystemHelper::DeleteFile(imagePath);
            qDebug() << "ZovPrintQueue::onPrintResult Deleteing image success: " << ok;
        }
        if (ok)
            PhotoRelease::Retire(imagePath);
        else
            SetAsidePrinted(imagePath, archive);
        m_fate->Forget(imagePath);
    } else if (!printed) {
        qDebug() << "ZovPrintQueue::onPrintResult Job removed without printing: " << job->Id() << imagePath;
    }

    m_jobs.removeOne(job);
    m_reported.remove(job->Id());
    m_composeFailures.remove(job->Id());
    const QString serial = job->PrinterSerialNumber();
    auto it = m_pendingCounts.find(serial);
    if (it != m_pendingCounts.end())
        --it.value();
    job->deleteLater();
}

bool ZovPrintQueue::SettleFoundPage(const QString &file)
{
    m_fate->Found(file);
    switch (m_fate->StateOf(file)) {
    case PageFate::Uncertain:
        requestRun();
        return false;
    case PageFate::CountOwed:
        // Decided, its count not on the disk yet.
        return m_fate->Prove(file);
    default:
        return true;
    }
}

QString ZovPrintQueue::PrintedFolderOf(const QString &imagePath)
{
    return QFileInfo(imagePath).absolutePath() + QLatin1Char('/') + s_printedFolderName;
}

QString ZovPrintQueue::PutInPrintedFolder(const QString &imagePath, bool copy, bool archiveMark,
                                          QString *markError)
{
    const QFileInfo info(imagePath);
    const QString folder = PrintedFolderOf(imagePath);
    if (!FileSystemHelper::CreateDirectory(folder))
        return QString();
    // A second file of the name is numbered before its size, as prepared
    // names are ("<name>-2_<size>.jpg"): the archive still reads its size.
    QString extension;
    if (PreparedFileName::SizeOf(info.fileName(), &extension) == ZovEnums::Null)
        extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = info.fileName().left(info.fileName().size() - extension.size());
    if (copy) {
        QString target = folder + QLatin1Char('/') + info.fileName();
        for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
            target = folder + QLatin1Char('/') + stem + QLatin1Char('-') + QString::number(n) + extension;
        return FileSystemHelper::CopyFolder(imagePath, target) ? target : QString();
    }
    // Moved under a name of its own, never over another file; marked for
    // the archive first where it is to be archived (a mark whose file never
    // came is removed by a start). A mark is made only where none is: that
    // of a file waiting there under the name is never written over nor
    // removed.
    const auto mark = [](const QString &target, QString *error) {
        const int code = DurableFile::WriteNew(ArchiveMarkOf(target), QByteArray(), error);
        return code == 0        ? DurableFile::Claim::Claimed
               : code == EEXIST ? DurableFile::Claim::Taken
                                : DurableFile::Claim::Failed;
    };
    const auto unmark = [](const QString &target) { QFile::remove(ArchiveMarkOf(target)); };
    const QString target = archiveMark ? DurableFile::RenameAside(imagePath, folder, stem, extension, markError, mark, unmark)
                                       : DurableFile::RenameAside(imagePath, folder, stem, extension);
    if (target.isEmpty())
        return QString();
    PhotoRelease::Retire(imagePath);
    DurableFile::SyncFolder(info.absolutePath());
    return target;
}

QString ZovPrintQueue::ArchiveMarkOf(const QString &printedPath)
{
    const QFileInfo info(printedPath);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + s_archiveMarkSuffix;
}

QStringList ZovPrintQueue::AwaitingArchive(const QString &queueFolder)
{
    QStringList files;
    const QDir printed(queueFolder + QLatin1Char('/') + s_printedFolderName);
    const QStringList names = printed.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (!name.startsWith(QLatin1Char('.')) || !name.endsWith(s_archiveMarkSuffix))
            continue;
        const QString file = printed.filePath(name.mid(1, name.size() - 1 - s_archiveMarkSuffix.size()));
        if (QFileInfo(file).isFile())
            files.append(file);
        else
            QFile::remove(printed.filePath(name));
    }
    return files;
}

void ZovPrintQueue::ForgetAwaitingArchive(const QString &printedPath)
{
    QFile::remove(ArchiveMarkOf(printedPath));
    DurableFile::SyncFolder(QFileInfo(printedPath).absolutePath());
}

QString ZovPrintQueue::PrinterNote(const QString &printerSerial) const
{
    // Readings outside its figure, not proved, say more than its block.
    const QString buffers = m_bufferFigures->NoteOf(printerSerial);
    if (!buffers.isEmpty() && m_bufferFigures->OwnFigure(printerSerial) <= 0)
        return buffers;
    if (m_fate->IsBlocked(printerSerial))
        return BlockedPrinterNote();
    // A page open on an absent printer waits for it.
    const QHash<QString, PageFate::OpenPage> open = m_fate->OpenPages();
    const auto page = open.constFind(printerSerial);
    if (page != open.cend() && page->told)
        return AbsentPrinterNote();
    return buffers;
}

int ZovPrintQueue::OwnBufferFigure(const QString &printerSerial) const
{
    return m_bufferFigures->OwnFigure(printerSerial);
}

QString ZovPrintQueue::AbsentPrinterNote()
{
    return tr("Connect it again: a page on its way to it waits for it");
}

bool ZovPrintQueue::IsPrinterBlocked(const QString &printerSerial) const
{
    return m_fate->IsBlocked(printerSerial);
}

bool ZovPrintQueue::ReviewBlockedPrinter(const QString &printerSerial, const PageFate::Snapshot &printer)
{
    // Every reading between runs breaks the rows of readings it breaks.
    m_fate->NoteReading(printerSerial, printer);
    if (!mayRelease(printerSerial, printer))
        return false;
    auto *watcher = new QFutureWatcher<bool>(this);
    m_releases.insert(printerSerial, watcher);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, printerSerial] {
        watcher->deleteLater();
        if (m_releases.value(printerSerial) != watcher)
            return;
        m_releases.remove(printerSerial);
        if (watcher->future().resultCount() > 0 && watcher->result())
            released(printerSerial);
    });
    const std::shared_ptr<PageFate> fate = m_fate;
    // On the runs' worker: after the run before it, before the next one.
    watcher->setFuture(QtConcurrent::run(
        m_runPool, [fate, printerSerial, printer] { return release(*fate, printerSerial, printer); }));
    return true;
}

bool ZovPrintQueue::mayRelease(const QString &printerSerial, const PageFate::Snapshot &printer) const
{
    Q_UNUSED(printer);
    // A run under way may block or release the printer meanwhile, and reads
    // it itself: its readings count for the release.
    if (m_runInFlight || m_releases.contains(printerSerial))
        return false;
    // Every reading of a blocked printer goes to the worker: a release needs
    // readings in a row that show it holding nothing, and one of its planes
    // starts them over (PageFate::ReviewReading, which decides over the list
    // as it finds it there).
    return m_fate->IsBlocked(printerSerial);
}

void ZovPrintQueue::released(const QString &printerSerial)
{
    // A page open on it, or jobs waiting for it, go on now.
    requestRun();
    emit printerReleased(printerSerial);
}

bool ZovPrintQueue::release(PageFate &fate, const QString &printerSerial, const PageFate::Snapshot &printer)
{
    const QHash<QString, PageFate::Blocked> blocked = fate.BlockedPrinters();
    const auto it = blocked.constFind(printerSerial);
    if (it == blocked.cend())
        return false;
    const PageFate::Release release = fate.ReviewReading(printerSerial, printer);
    PageFate::Reached("release", release);
    // Its page written off while it was away is decided again: what the
    // printer shows now may prove that it did not print.
    bool didNotPrint = PageFate::WrittenOffDidNotPrint(it.value(), printer);
    if (release == PageFate::StaysBlocked)
        return false;
    // The page it was blocked for, still open on it, whose planes were read
    // held at the counter it shows now: what moved the counter were prints
    // of its own, and the page's own verdict says what became of it (it
    // did not print), not a release that says it may have.
    const QHash<QString, PageFate::OpenPage> openPages = fate.OpenPages();
    const PageFate::OpenPage open = openPages.value(printerSerial);
    // So too when that page was decided not to have printed at that counter.
    const bool movedByItsOwnPrints = printer.counter >= 0
                                     && ((open.phase == PageFate::BlockedForIt && !open.prints.isEmpty()
                                          && open.evidence.blockedAt == printer.counter)
                                         || fate.DecidedHeldAt(printerSerial) == printer.counter);
    // A file whose page is open again (a stop came between its write-off
    // and its count, and a start found its mark) is decided by the counter
    // and printed again by the station when it did not print: it is not
    // to be printed by hand as well.
    QSet<QString> openNames;
    for (const PageFate::OpenPage &page : openPages) {
        for (auto file = page.prints.cbegin(); file != page.prints.cend(); ++file)
            openNames.insert(QFileInfo(file.key()).fileName());
    }
    // What the release proves is said, and lasting, before the list
    // without the printer is written: a stop between the two says it again
    // at the next start rather than never.
    QStringList names, folders;
    for (const QString &kept : it->writtenOff) {
        if (openNames.contains(QFileInfo(kept).fileName()))
            continue;
        names.append(QFileInfo(kept).fileName());
        const QString folder = QDir::toNativeSeparators(QFileInfo(kept).path());
        if (!folders.contains(folder))
            folders.append(folder);
    }
    didNotPrint = didNotPrint && !names.isEmpty();
    const auto say = [&] {
        if (didNotPrint)
            qWarning().noquote() << "EVTREG_"
                                 << tr("Printer %1 is back and shows that the print file %2 did not print: it holds no "
                                       "page and its counter stands where it stood before that page. The file was "
                                       "counted as printed while the printer was away: print it again from its copy "
                                       "in %3")
                                        .arg(printerSerial, names.join(QStringLiteral(", ")),
                                             folders.join(QStringLiteral(", ")));
        // A block whose counter was read when it began: that of a page
        // written off while the printer was away is the counter before the
        // page, and a move since proves nothing of the time it was blocked
        // (its write-off said that it may have printed).
        else if (release == PageFate::ReleasedCounterMoved && it->writtenOff.isEmpty() && !movedByItsOwnPrints)
            qWarning().noquote() << "EVTREG_"
                                 << tr("Printer %1 no longer holds the page it was blocked for and takes pages again. Its "
                                       "counter moved while it was blocked: it may have printed that page or prints of "
                                       "its own")
                                        .arg(printerSerial);
    };
    if (!fate.Unblock(printerSerial, say))
        return false;
    qDebug().noquote() << "ZovPrintQueue: printer" << printerSerial << "holds no planes any more and takes pages again";
    return true;
}

void ZovPrintQueue::reportBlocked(const QString &printerSerial, PageFate::BlockReason why, const QStringList &files,
                                  qint64 giveUpMs, int tries, bool triesExact, bool heldUnprinted)
{
    QStringList names;
    for (const QString &file : files)
        names.append(QFileInfo(file).fileName());
    QString text;
    switch (why) {
    case PageFate::PlanesFound:
        text = tr("Printer %1 holds a page that never got its command to print (the station may have stopped while "
                  "sending it). Switch printer %1 off and on: it gets no new page until then")
                   .arg(printerSerial);
        break;
    case PageFate::StartsLost:
        // Not known to the try (a page a start found): its mark's count
        // is the most that went.
        if (!triesExact || tries <= 0) {
            text = tr("The command to print the file %1 did not reach printer %2 after at most %n tries, and the "
                      "printer still holds the page. Switch printer %2 off and on: the file is then printed once, and "
                      "the printer gets no new page until then",
                      nullptr, tries > 0 ? tries : 1 + PageFate::Timing().startAloneTries)
                       .arg(names.join(QStringLiteral(", ")), printerSerial);
            break;
        }
        text = tr("The command to print the file %1 did not reach printer %2 after %n tries, and the printer still "
                  "holds the page. Switch printer %2 off and on: the file is then printed once, and the printer gets "
                  "no new page until then",
                  nullptr, tries > 0 ? tries : 1 + PageFate::Timing().startAloneTries)
                   .arg(names.join(QStringLiteral(", ")), printerSerial);
        break;
    case PageFate::HeldGivenUp:
        // Its command to print went and did not take: the printer was read
        // holding the page's planes long after it.
        if (heldUnprinted) {
            text = tr("The print file %1 did not print: printer %3 held its page without printing it, then stayed "
                      "away or could not be read for %2 hours. It is printed anew. Switch printer %3 off and on once "
                      "it is back: it gets no new page until then")
                       .arg(names.join(QStringLiteral(", ")))
                       .arg(giveUpMs / 3600000)
                       .arg(printerSerial);
            break;
        }
        text = tr("The print file %1 waited %2 hours for printer %3 without its command to print and is printed "
                  "anew. Should printer %3 come back, switch it off and on: it gets no new page until then")
                   .arg(names.join(QStringLiteral(", ")))
                   .arg(giveUpMs / 3600000)
                   .arg(printerSerial);
        break;
    case PageFate::AwayWrittenOff:
        // Its write-off event says so.
        return;
    }
    qWarning().noquote() << "EVTREG_" << text;
}

void ZovPrintQueue::reportDecided(const QString &file, const PageFate::OpenPage &page, const PageFate::Step &step)
{
    const PageFate::Verdict verdict = step.verdict;
    const QString name = QFileInfo(file).fileName();
    // A page a start found, stopped before its printer took it, is no news.
    const bool ofThisRun =
        !page.jobIds.isEmpty() || page.blocked || page.phase == PageFate::BlockedForIt || page.told;
    if (verdict == PageFate::Still && step.why != PageFate::ByCounter) {
        // Its planes were read held after its last command to print, which
        // did not take, and the printer no longer holds them: proof, though
        // its counter moved meanwhile.
        qWarning().noquote() << "EVTREG_"
                             << tr("The print file %1 did not print: printer %2 held its page without printing it "
                                   "and no longer holds it (what moved its counter meanwhile were prints of its "
                                   "own). It is printed again, once")
                                    .arg(name, page.printerSerial);
    } else if (verdict == PageFate::Still && ofThisRun) {
        // Its printer holds nothing and the counter did not move: proof.
        qWarning().noquote() << "EVTREG_"
                             << tr("The print file %1 did not print: printer %2 no longer holds its page and its "
                                   "counter did not move. It is printed again, once")
                                    .arg(name, page.printerSerial);
    } else if (verdict == PageFate::Grew && page.told) {
        qWarning().noquote() << "EVTREG_"
                             << tr("Printer %1 is back and its counter shows that the print file %2 printed: it is "
                                   "not printed again")
                                    .arg(page.printerSerial, name);
    }
}

QString ZovPrintQueue::BlockedPrinterNote()
{
    return tr("Switch it off and on: it may still hold a page that did not print, and gets no new page until then");
}

QString ZovPrintQueue::whyMayHavePrinted(int why, qint64 giveUpMs, int tries, bool triesExact)
{
    switch (why) {
    case PageFate::WentBack:
        return tr("the printer's counter went back");
    case PageFate::OtherGrowth:
        return tr("the printer's counter grew by another amount than this page adds (a print of the printer's own, "
                  "or a jam it counted)");
    case PageFate::LongAbsence:
        return tr("the printer was not connected again within %1 hours. Should printer %2 come back, switch it off "
                  "and on: it gets no new page until then")
            .arg(giveUpMs / 3600000);
    case PageFate::MovedWhileBlocked:
        return tr("the printer's counter moved while it held the page unprinted: a print of its own, or the page "
                  "itself printed late");
    case PageFate::NotKnownBefore:
        return tr("where the printer's counter stood before the page is not known (the printer was at work, or not "
                  "yet read holding nothing, when the page went to it; or the station stopped with two pages on "
                  "their way to it)");
    case PageFate::GrewWhenEmpty:
        return tr("the printer's counter grew after it had been read holding nothing with its counter where it stood "
                  "before the page: a print of its own, or that reading was wrong");
    case PageFate::StartsSpent:
        // A printer whose buffers do not tell what it holds is not blocked:
        // nothing could show that it let go of the page. Not known to the
        // try (a page a start found): its mark's count is the most that went.
        if (!triesExact || tries <= 0)
            return tr("its command to print did not reach the printer after at most %n tries, and the printer does "
                      "not tell whether it still holds the page. Switch printer %2 off and on so that it no longer "
                      "holds it",
                      nullptr, tries > 0 ? tries : PageFate::Timing().startAloneTries + 1);
        return tr("its command to print did not reach the printer after %n tries, and the printer does not tell "
                  "whether it still holds the page. Switch printer %2 off and on so that it no longer holds it",
                  nullptr, tries > 0 ? tries : PageFate::Timing().startAloneTries + 1);
    default:
        return tr("the printer's counter could not be read");
    }
}

ZovPrintQueue::FoundMark ZovPrintQueue::SettleFoundMark(const QString &prepared, bool archiving,
                                                        const QString &archiveFolder, int *countedTo)
{
    const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(prepared);
    if (!sending.IsSet())
        return FoundNone;
    // With the printer's life counter before the page, the printer tells
    // whether the page printed: the print queue asks it before the file's
    // next page (and before anything else goes to that printer).
    if (sending.PrinterDecides()) {
        qDebug().noquote() << "ZovPrintQueue: page on its way when the station stopped, the printer's counter "
                              "decides:"
                           << prepared << "printer:" << sending.printerSerial << "counter:" << sending.counter;
        return FoundByCounter;
    }
    const int left = qMax(0, PreparedFileRecord::PrintsLeft(prepared) - sending.prints);
    QString keptIn = archiveFolder;
    if (!archiving || archiveFolder.isEmpty()) {
        const QString kept = PutInPrintedFolder(prepared, true);
        keptIn = kept.isEmpty() ? QFileInfo(prepared).absolutePath() : QFileInfo(kept).absolutePath();
    }
    const QString name = QFileInfo(prepared).fileName();
    qDebug().noquote() << "ZovPrintQueue: page on its way when the station stopped:" << prepared
                       << "printer:" << sending.printerSerial << "prints:" << sending.prints << "left:" << left;
    qWarning().noquote() << "EVTREG_"
                         << (left > 0 ? tr("The print file %1 was on its way to printer %2 when the station "
                                           "stopped and may have printed: that print is not made again, its "
                                           "other %3 prints are. The file is kept in %4: print it again from "
                                           "there if the page is missing")
                                            .arg(name, sending.printerSerial)
                                            .arg(left)
                                            .arg(QDir::toNativeSeparators(keptIn))
                                      : tr("The print file %1 was on its way to printer %2 when the station "
                                           "stopped and may have printed: it is not printed again. It is kept "
                                           "in %3: print it again from there if the page is missing")
                                            .arg(name, sending.printerSerial, QDir::toNativeSeparators(keptIn)));
    const PreparedFileRecord::Change counted = PreparedFileRecord::CountPrinted(prepared, sending.prints);
    if (!counted.Failed())
        return FoundCounted;
    // The mark still says the page may have printed: the file waits until
    // its count is written, rather than print that page again. The count
    // is kept as the value it must come to: the failed write may be on the
    // disk already.
    qWarning().noquote() << "ZovPrintQueue: count of a page found on its way not written, the file waits:"
                         << prepared << counted.error;
    qWarning().noquote() << "EVTREG_"
                         << tr("The print file %1 waits: its record could not be written (%2). It prints "
                               "once the record can be written")
                                .arg(name, counted.error);
    if (countedTo)
        *countedTo = counted.left;
    return FoundCountOwed;
}

bool ZovPrintQueue::keepMayHavePrinted(const QString &file, bool archiving, const QString &archiveRoot,
                                       const QString &why)
{
    // The printer could not tell whether the page printed: printing it
    // again could make a second print, so it counts as printed. The file is
    // kept where printed files go (archiving off: a copy in the "printed"
    // folder beside it), so that the operator can print it again if the
    // page is missing; the copy and the event come before the count falls.
    QString keptIn = archiving && !archiveRoot.isEmpty() ? archiveRoot : QFileInfo(file).absolutePath();
    if (!archiving) {
        const QString kept = PutInPrintedFolder(file, true);
        if (kept.isEmpty()) {
            qWarning().noquote() << "ZovPrintQueue: the print file" << file
                                 << "may have printed and cannot be copied aside now; its page stays open";
            return false;
        }
        // Named as kept: a copy takes a free name beside earlier ones.
        keptIn = kept;
    }
    const PreparedFileRecord::Sending sending = PreparedFileRecord::SendingOf(file);
    qWarning().noquote() << "EVTREG_"
                         << tr("The print file %1 was on its way to printer %2 and may have printed: %3. That "
                               "print is not made again. The file is kept in %4: print it again from there if the "
                               "page is missing")
                                .arg(QFileInfo(file).fileName(), sending.printerSerial,
                                     QString(why).replace(QStringLiteral("%2"), sending.printerSerial),
                                     QDir::toNativeSeparators(keptIn));
    return true;
}

QString ZovPrintQueue::SetAsidePrinted(const QString &imagePath, bool archiving)
{
    // The file has printed: it must not stay where a start looks for files
    // to print. It goes to "printed" beside it; when even that fails, its
    // record (0 prints left) keeps it from being printed again.
    const QFileInfo info(imagePath);
    const QString folder = PrintedFolderOf(imagePath);
    // A start archives it once the archive works again: its mark is
    // written before it takes its name there. Should the mark not hold, it
    // is moved all the same (it must not print again) and the mark is
    // written again while the station runs.
    QString markError;
    QString target = archiving ? PutInPrintedFolder(imagePath, false, true, &markError) : QString();
    bool marked = !archiving || !target.isEmpty();
    if (target.isEmpty())
        target = PutInPrintedFolder(imagePath);
    const bool moved = !target.isEmpty();
    marked = marked || !moved;
    const QString why = archiving ? tr("it could not be archived") : tr("it could not be deleted");
    const QString where = QDir::toNativeSeparators(info.absolutePath());
    QString text;
    if (moved && !marked) {
        // Without its mark no start archives it: written again until it
        // holds; the operator learns what to do should it never hold.
        qWarning() << "ZovPrintQueue: the archive mark of a printed file set aside cannot be written:" << target
                   << markError;
        if (!m_archiveMarksOwed.contains(target))
            m_archiveMarksOwed.append(target);
        writeOwedArchiveMarks();
        text = tr("The printed file %1 was moved to %2 because it could not be archived; it is not printed again. "
                  "Its mark to be archived at the next start could not be written (%3) and is tried again while "
                  "the station runs; should the station stop before, archive the file from there by hand")
                   .arg(info.fileName(), QDir::toNativeSeparators(folder), markError);
    } else if (moved) {
        text = tr("The printed file %1 was moved to %2 because %3; it is not printed again")
                   .arg(info.fileName(), QDir::toNativeSeparators(folder), why);
    } else if (const PreparedFileRecord::Change marked = PreparedFileRecord::SetPrintsLeft(imagePath, 0);
               marked.Failed()) {
        // Said as it is: nothing keeps the file from printing again.
        qWarning().noquote() << "ZovPrintQueue record not written:" << imagePath << marked.error;
        text = tr("The printed file %1 stays in %2 because %3, and it could not be marked as printed (%4). "
                  "Remove it from there: a start would print it again")
                   .arg(info.fileName(), where, why, marked.error);
    } else {
        text = tr("The printed file %1 stays in %2 because %3; it is marked as printed and is not printed again")
                   .arg(info.fileName(), where, why);
    }
    qWarning().noquote() << "EVTREG_" << text;
    return moved ? target : imagePath;
}

void ZovPrintQueue::writeOwedArchiveMarks()
{
    if (m_archiveMarksRetrying)
        return;
    m_archiveMarksRetrying = true;
    QTimer::singleShot(s_archiveMarkRetryMs, this, [this] {
        m_archiveMarksRetrying = false;
        writeOwedArchiveMarksOnce();
        if (!m_archiveMarksOwed.isEmpty())
            writeOwedArchiveMarks();
    });
}

void ZovPrintQueue::writeOwedArchiveMarksOnce()
{
    for (auto it = m_archiveMarksOwed.begin(); it != m_archiveMarksOwed.end();) {
        const QString printed = *it;
        // Taken away by hand meanwhile: nothing left to mark.
        if (!QFileInfo(printed).isFile()) {
            it = m_archiveMarksOwed.erase(it);
            continue;
        }
        if (!DurableFile::WriteAtomically(ArchiveMarkOf(printed), QByteArray())) {
            ++it;
            continue;
        }
        it = m_archiveMarksOwed.erase(it);
        qWarning().noquote() << "EVTREG_"
                             << tr("The printed file %1 in %2 could be marked now: it is archived at the next "
                                   "start")
                                    .arg(QFileInfo(printed).fileName(),
                                         QDir::toNativeSeparators(QFileInfo(printed).absolutePath()));
    }
}

QStringList ZovPrintQueue::WriteOwedArchiveMarksNow()
{
    writeOwedArchiveMarksOnce();
    return m_archiveMarksOwed;
}

void ZovPrintQueue::reportNotice(const ZovJobNotice &notice, const ZovPrintJob *job)
{
    QSet<int> &reported = m_reported[job->Id()];
    if (reported.contains(notice.issue))
        return;
    reported.insert(notice.issue);

    QString size = ZovEnums::ZovMediaSizeToString(job->OriginalMedia());
    if (size.isEmpty())
        size = ZovEnums::ZovMediaSizeToString(job->Media());
    if (size.isEmpty())
        size = Mapper::GetMediaStringFromEnum(job->Media());
    const QString printer = notice.printerSerialNumber.isEmpty() ? job->PrinterSerialNumber()
                                                                 : notice.printerSerialNumber;
    const QString file = FileSystemHelper::GetFileNameFromPath(job->ImagePath());

    QString text;
    switch (notice.issue) {
    case ZovJobNotice::ImageMissing:
        text = tr("Print removed from the queue: the image file %1 no longer exists (printer %2, format %3)")
                   .arg(file, printer, size);
        break;
    case ZovJobNotice::PatternMissing:
        text = tr("Print waiting: the pattern file of %1 is missing (printer %2, format %3)").arg(file, printer, size);
        break;
    case ZovJobNotice::PrinterNotConnected:
        text = tr("Print waiting: printer %1 is not connected (format %2)").arg(printer, size);
        break;
    case ZovJobNotice::SizeNotOffered:
        text = tr("Print waiting: printer %1 does not offer the format %2 with its media").arg(printer, size);
        break;
    case ZovJobNotice::FinishNotOffered:
        text = tr("Print waiting: printer %1 does not offer the finish %2 (format %3)")
                   .arg(printer, ZovEnums::ZovOvercoatoString(job->Overcoat()), size);
        break;
    case ZovJobNotice::NotPrintableOnMedia:
        text = tr("Print waiting: printer %1 cannot print the format %2 on its media").arg(printer, size);
        break;
    case ZovJobNotice::SendFailed:
        text = tr("Print could not be sent to printer %1 (format %2); it will be tried again").arg(printer, size);
        break;
    case ZovJobNotice::PrinterBlocked:
        // Said once a printer, not once a job.
        if (m_blockedSaid.contains(printer))
            return;
        m_blockedSaid.insert(printer);
        text = tr("Print waiting: printer %1 may still hold a page that did not print and takes no page until it "
                  "is switched off and on (format %2)")
                   .arg(printer, size);
        break;
    }
    // News of the printer, not of the file: said for another job already
    // (a block is said once for each time it begins, above).
    if (notice.issue != ZovJobNotice::ImageMissing && notice.issue != ZovJobNotice::PatternMissing
        && notice.issue != ZovJobNotice::PrinterBlocked) {
        QSet<QString> &said = m_printerNoticesSaid[printer];
        if (said.contains(text))
            return;
        said.insert(text);
    }
    qWarning().noquote() << "EVTREG_" << text;
}

bool ZovPrintQueue::countComposeFailure(const ZovPrintJob *job)
{
    const int failures = ++m_composeFailures[job->Id()];
    qDebug() << "ZovPrintQueue::onPrintResult Page composition failed: " << job->Id() << failures;
    if (failures < s_composeAttempts)
        return false;
    const QString printer = job->PrinterSerialNumber();
    const QString file = FileSystemHelper::GetFileNameFromPath(job->ImagePath());
    const QString text = tr("The print file %1 could not be composed for printer %2 and was taken out of the print "
                            "queue; it stays in the folder queue")
                             .arg(file, printer);
    qWarning().noquote() << "EVTREG_" << text;
    return true;
}
