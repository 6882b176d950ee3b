// From a prepared print file to queued print jobs: the crop results, the
// multicut hold, the job preparation with its printer, finish, colour
// profile and duplex side, and the printer choice.

#include "LMApplication.h"

#include "BorderModel.h"
#include "CropTask.h"
#include "DoubleSize.h"
#include "DurableFile.h"
#include "FileSystemHelper.h"
#include "FileSystemWatcher.h"
#include "IZovManager.h"
#include "ImageFileCheck.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "MediaSizeTimer.h"
#include "PhotoRelease.h"
#include "PreparedFileName.h"
#include "PreparedFileRecord.h"
#include "PrintersColorProfile.h"
#include "SettingsModel.h"
#include "SizeUtils.h"
#include "ZovImageArchiver.h"
#include "ZovImageCropper.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Queue entries one job of the size makes (a split size prints as parts).
int partsOf(ZovEnums::ZovMediaSize size)
{
    // Example: CSP_8x4x3 gives 3, so a file of that size without a record owes three queue
    // entries, and PrintsOwed with a quantity of 2 gives 6. Every size other than the two split
    // ones gives 1.
    return size == ZovEnums::CSP_8x4x2 ? 2 : size == ZovEnums::CSP_8x4x3 ? 3 : 1;
}

// Wall-clock milliseconds. Retry due times and the incomplete-since stamps are compared only as
// differences of this value.
qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

void LMApplication::onCropFinished(ZovCropResult result)
{
    // The source path is copied out of the result first because it keys every per-source map
    // below: retries, incomplete stamps and write failures.
    const QString source = result.SourceFilePath;
    const QString fileName = FileSystemHelper::GetFileNameFromPath(source);
    qDebug() << "LMApplication::onCropFinished " << fileName;
    // From here on the prepared file, if any, holds the name itself.
    ReleaseQueueTarget(result.CroppedFilePath);
    // The crop queue takes every path again: what it refused is looked at.
    if (m_imageCropper && m_imageCropper->IsIdle() && !m_foldersAwaitingIdle.isEmpty()) {
        // std::exchange empties m_foldersAwaitingIdle at once. The set captured by value is then
        // handled only once, and any folder added afterwards waits for a later idle finish.
        const QSet<QString> folders = std::exchange(m_foldersAwaitingIdle, {});
        // singleShot with 0 defers the rescans to the event loop, so onDirectoryChanged runs after
        // this handler has returned rather than inside it.
        QTimer::singleShot(0, this, [this, folders] {
            for (const QString &folder : folders)
                onDirectoryChanged(folder);
        });
    }

    // The crop put the prepared file in place, or nothing.
    const QFileInfo prepared(result.CroppedFilePath);
    // A crop that reports success but left no regular file, or an empty one, is handled as a
    // failure.
    const bool written = result.Success && prepared.isFile() && prepared.size() > 0;
    if (!written) {
        qDebug() << "LMApplication::onCropFinished Cropping Error: " << fileName;
        qDebug() << "LMApplication::onCropFinished Cropping Error - InputPath: " << source;
        qDebug() << "LMApplication::onCropFinished Cropping Error - OutputPath: " << result.CroppedFilePath;
        // The cropper's own reason is used only when it reported failure. A reported success
        // without a usable file counts as a write failure.
        const ZovCropResult::Failure why = result.Success ? ZovCropResult::WriteFailed : result.Why;
        if (why == ZovCropResult::Incomplete) {
            // The time-out runs from the last time the file grew: a slow
            // writer that goes on is waited for.
            auto incomplete = m_incompleteSince.find(source);
            // A new stamp is taken when the source has none or its identity differs from the
            // stored one, so the time-out restarts whenever the file changed between tries.
            // Example with a 30000 ms time-out: stamped at 0 and unchanged at 31000, it is
            // refused. If it changed at 20000 it is restamped, only 11000 ms have passed at 31000,
            // and it is retried.
            if (incomplete == m_incompleteSince.end() || incomplete->second != result.SourceIdentity)
                incomplete = m_incompleteSince.insert(source, qMakePair(nowMs(), result.SourceIdentity));
            if (nowMs() - incomplete->first >= m_incompleteTimeout) {
                refuseSource(source, refusalReason(why));
                return;
            }
            qDebug() << "LMApplication::onCropFinished not whole yet, tried again later:" << source;
            retrySourceLater(source, m_retryDelay);
            return;
        }
        if (why == ZovCropResult::Changing) {
            // A source that changed while it was read is tried again at once. retrySourceLater
            // still lets the timer fire no sooner than 50 ms.
            retrySourceLater(source, 0);
            return;
        }
        if (why == ZovCropResult::WriteFailed) {
            // A full disk or a tool that timed out passes: the photo is
            // tried again, less and less often, until it prints.
            const int failures = ++m_writeFailures[source];
            // Only the first failure raises an event, so the backing-off retries below add no
            // further events.
            if (failures == 1)
                qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                            + tr("The file %1 could not be prepared for printing: %2; it will be "
                                                 "tried again")
                                                  .arg(fileName, refusalReason(why));
            // The delay doubles per failure up to 32 times m_retryDelay, and never beyond
            // s_maxRetryFactor times. Example with m_retryDelay 1000: failures 1, 2 and 3 wait
            // 1000, 2000 and 4000 ms. From the sixth failure on the factor stays at 32, unless
            // s_maxRetryFactor is smaller.
            retrySourceLater(source, m_retryDelay * qMin(1 << qMin(failures - 1, 5), s_maxRetryFactor));
            return;
        }
        // Every other reason is final, including an empty file, not an image, an unsupported
        // format, too large, damaged, a name too long, or an unknown reason. The photo is refused
        // and stays in its folder.
        refuseSource(source, refusalReason(why));
        return;
    }
    qDebug() << "LMApplication::onCropFinished File Cropped: " << fileName;
    // Success ends all retry bookkeeping for this source, so a later failure of the same path
    // starts from a fresh count and stamp.
    m_incompleteSince.remove(source);
    m_writeFailures.remove(source);
    m_retries.remove(source);

    const ZovEnums::ZovMediaSize size = result.Media;
    // The path is empty when no partial matte pattern is enabled for the size. PrepareJob then
    // uses the plain overcoat.
    const QString pattern = PatternImagePath(size, result.Size);

    // The crop wrote the record (the prints owed, and the source) before
    // the print file took its name, and deleted the source after it: a stop
    // at any moment neither loses the photo nor prints it twice. What is
    // left here is to say what could not be done.
    switch (result.SourceFate) {
    case PreparedFileRecord::SourceChanged:
        // Replaced or written to since it was read: a new photo that goes
        // round again.
        qDebug() << "LMApplication::onCropFinished source changed since it was read, kept:" << source;
        // The warning and the new round happen only when FileIdentity::Of gives a valid identity
        // for the path again.
        if (FileIdentity::Of(source).IsValid()) {
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The file %1 changed while it was prepared for printing; the version "
                                             "read is printed and the new one is prepared again")
                                              .arg(fileName);
            retrySourceLater(source, 0);
        }
        break;
    case PreparedFileRecord::SourceKept:
        // The source could not be deleted. It is remembered by its identity so that it is not
        // prepared again while it is unchanged.
        keepSource(source, result.SourceIdentity);
        break;
    case PreparedFileRecord::SourceHidden:
        // The source stays hidden in its folder; only an event is raised here.
        reportHiddenSource(source, {source, result.SourceIdentity});
        break;
    case PreparedFileRecord::SourceNotTied:
    // A source not tied to this print file, or one already deleted, needs nothing more.
    case PreparedFileRecord::SourceDeleted:
        break;
    }

    // No printer took (all of) it: the prepared file, now the only copy,
    // waits for the next printer that can (as a file left from an earlier
    // run would).
    if (queueOwedPrints(result.CroppedFilePath, size, pattern, true) > 0
        && !m_leftoverFiles.contains(result.CroppedFilePath)) {
        // queueOwedPrints is called with fresh set, so the owed count comes from the record alone,
        // without subtracting jobs queued for the path. A positive result is what no printer took.
        // The contains check keeps the path listed only once.
        qDebug() << "LMApplication::onCropFinished no printer took the prepared file, kept for later:"
                 << result.CroppedFilePath;
        m_leftoverFiles.append(result.CroppedFilePath);
    }
}

int LMApplication::PrintsOwed(ZovEnums::ZovMediaSize size) const
{
    // Fewer than one copy would drop the only copy left of the image.
    const SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    // Example: a quantity of 0 still owes one print. A quantity of 2 for CSP_8x4x2 owes 2 x 2 = 4
    // queue entries.
    return qMax(1, settings ? settings->PrintsQuantity() : 1) * partsOf(size);
}

// Records a source that could not be deleted in m_keptSources and m_keptSourcesUnwritten, then
// tries to save the list. One warning follows either way, and its wording depends on whether the
// save worked.
void LMApplication::keepSource(const QString &source, const FileIdentity &identity)
{
    // Already kept as the photo is (also where its folder was mounted again).
    auto kept = m_keptSources.constFind(source);
    // Compare gives something other than Other when the stored identity still matches the file at
    // the path. A second report of the same unchanged photo therefore neither rewrites the list
    // nor repeats the warning.
    if (kept != m_keptSources.constEnd() && kept->Compare(source) != FileIdentity::Other)
        return;
    m_keptSources.insert(source, identity);
    // The entry is marked unwritten before the save is tried, so it stays pending when
    // saveKeptSources fails.
    m_keptSourcesUnwritten.insert(source);
    const QString name = FileSystemHelper::GetFileNameFromPath(source);
    const QString folder = QDir::toNativeSeparators(QFileInfo(source).absolutePath());
    QString error;
    if (saveKeptSources(&error)) {
        qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                    + tr("The file %1 cannot be deleted from the watch folder %2 (read-only?); it has "
                                         "been prepared for printing and is not printed again while it is unchanged")
                                          .arg(name, folder);
        return;
    }
    // Not printed again in this run; a start before the list is written
    // would not know it.
    m_keptSourcesSaid = true;
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + tr("The file %1 cannot be deleted from the watch folder %2 (read-only?); it has "
                                     "been prepared for printing. The list of photos not to print again, %3, "
                                     "could not be written (%4); it is tried again while the station runs. Should "
                                     "the station stop before it is written, remove the file from the watch folder "
                                     "first, or it prints again")
                                      .arg(name, folder, QDir::toNativeSeparators(keptSourcesPath()), error);
}

void LMApplication::reportHiddenSource(const QString &source, const PreparedFileRecord::Source &read)
{
    // HiddenFileOf may give an empty path. The warning then names the source's own file name
    // instead of the hidden one.
    const QString hidden = PhotoRelease::HiddenFileOf(read);
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + tr("The file %1 has been prepared for printing but could neither be deleted from "
                                     "the watch folder %2 nor put back: it is there as the hidden file %3 until "
                                     "it can be deleted, at the latest at the next start. It is not printed again")
                                      .arg(FileSystemHelper::GetFileNameFromPath(source),
                                           QDir::toNativeSeparators(QFileInfo(source).absolutePath()),
                                           hidden.isEmpty() ? FileSystemHelper::GetFileNameFromPath(source)
                                                            : QFileInfo(hidden).fileName());
}

// Walks each direct subfolder of each watch base, skipping symlinks and the queue folder.
// PhotoRelease puts back the hidden photos whose names the queue folder no longer claims. Each
// orphan gets one event, saying whether it was restored or must be renamed by hand.
void LMApplication::putBackUnclaimedReleases()
{
    // The claimed names are read once, from the queue folder, and passed to the PutBackOrphans
    // call of every watch folder.
    const QSet<QByteArray> claimed = PhotoRelease::ClaimedNames(GetQueueFolderPath());
    for (const QString &base : watchBases()) {
        const QStringList folders = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QString &name : folders) {
            const QString folder = QDir(base).filePath(name);
            // cleanPath on both sides makes the comparison ignore redundant separators and dot
            // segments. A queue folder placed inside a watch base is then not treated as a watch
            // folder.
            if (QDir::cleanPath(folder) == QDir::cleanPath(GetQueueFolderPath()))
                continue;
            const QList<PhotoRelease::Orphan> orphans = PhotoRelease::PutBackOrphans(folder, claimed);
            for (const PhotoRelease::Orphan &orphan : orphans) {
                const QString hiddenName = QFileInfo(orphan.hidden).fileName();
                const QString shown = QDir::toNativeSeparators(folder);
                qWarning().noquote()
                    << QStringLiteral("EVTREG_ ")
                           + (orphan.restored.isEmpty()
                                  ? tr("The hidden file %1 in the watch folder %2 is a photo an earlier run was "
                                       "releasing, and no print file is left of it; it could not be put back: "
                                       "rename it to print it")
                                        .arg(hiddenName, shown)
                                  : tr("The hidden file %1 in the watch folder %2 is a photo an earlier run was "
                                       "releasing, and no print file is left of it; it was put back as %3 and "
                                       "is printed")
                                        .arg(hiddenName, shown, QFileInfo(orphan.restored).fileName()));
            }
        }
    }
}

// Does nothing unless archiving is on and an archiver exists. Each file the print queue lists as
// awaiting archive is archived under the size read from its name. It is forgotten only when that
// worked, so a failed one is listed again on the next call.
void LMApplication::archiveSetAsideFiles()
{
    const SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    if (!settings || !settings->IsArchiveImages() || !m_imageArchiver)
        return;
    const QStringList files = ZovPrintQueue::AwaitingArchive(GetQueueFolderPath());
    for (const QString &path : files) {
        const ZovEnums::ZovMediaSize size = MediaSizeFromPreparedName(QFileInfo(path).fileName());
        const bool archived = m_imageArchiver->Archive(path, size);
        qDebug() << "LMApplication::archiveSetAsideFiles printed file set aside in an earlier run:" << path
                 << "archived:" << archived;
        if (archived)
            ZovPrintQueue::ForgetAwaitingArchive(path);
    }
}

// Turns a failure into the sentence used in events. Changing and NoFailure are never used here as
// final reasons, so they fall through to the generic text.
QString LMApplication::refusalReason(ZovCropResult::Failure why) const
{
    switch (why) {
    case ZovCropResult::EmptyFile:
        return tr("the file is empty");
    case ZovCropResult::NotAnImage:
        return tr("it is not an image");
    case ZovCropResult::UnsupportedFormat:
        return tr("its image format is not supported");
    case ZovCropResult::TooLarge:
        // allocationLimit is QImageReader's image allocation limit, given in megabytes.
        return tr("the image is too large to be decoded in %1 MB").arg(QImageReader::allocationLimit());
    case ZovCropResult::Damaged:
        return tr("the image is damaged");
    case ZovCropResult::NameTooLong:
        return tr("the name of its print file is too long for the file system (give it a shorter name)");
    case ZovCropResult::Incomplete:
        // Integer division: a time-out of 30500 ms is shown as 30 seconds.
        return tr("the image is still incomplete after %1 seconds").arg(m_incompleteTimeout / 1000);
    case ZovCropResult::WriteFailed:
        return tr("its print file could not be written (is the disk full?)");
    case ZovCropResult::Changing:
    case ZovCropResult::NoFailure:
        break;
    }
    return tr("it could not be prepared for printing");
}

// Clears every retry state first, so no pending retry or back-off for the path survives the
// refusal. A source that can no longer be identified is dropped without an event. Otherwise its
// identity is stored in m_refusedFiles under its path.
void LMApplication::refuseSource(const QString &source, const QString &why)
{
    m_retries.remove(source);
    m_incompleteSince.remove(source);
    m_writeFailures.remove(source);
    const FileIdentity identity = FileIdentity::Of(source);
    if (!identity.IsValid())
        return;
    m_refusedFiles.insert(source, identity);
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + tr("The file %1 could not be printed: %2; it stays in its folder")
                                      .arg(FileSystemHelper::GetFileNameFromPath(source), why);
}

void LMApplication::retrySourceLater(const QString &source, int delayMilliseconds)
{
    // Inserting replaces any earlier retry for the same path, so only the latest due time counts.
    // The identity is taken now, when the retry is scheduled.
    m_retries.insert(source, Retry{nowMs() + delayMilliseconds, FileIdentity::Of(source)});
    if (!m_retryTimer) {
        // Created on first use and parented to this object.
        m_retryTimer = new QTimer(this);
        connect(m_retryTimer, &QTimer::timeout, this, &LMApplication::onRetryTimer);
    }
    // The interval is clamped to between 50 ms and m_retryDelay, and the timer is restarted only
    // to make it fire sooner. Example with m_retryDelay 2000: a delay of 0 gives 50 ms and one of
    // 8000 gives 2000. The timer then polls until the entry is due.
    const int interval = qBound(50, delayMilliseconds, m_retryDelay);
    if (!m_retryTimer->isActive() || m_retryTimer->interval() > interval)
        m_retryTimer->start(interval);
}

// Drops retries whose file is gone, collects the folder of each due retry, then rescans those
// folders. Due entries are not erased here. They leave m_retries when rescheduled, when their file
// disappears, or through onCropFinished and refuseSource.
void LMApplication::onRetryTimer()
{
    QStringList folders;
    const qint64 now = nowMs();
    for (auto it = m_retries.begin(); it != m_retries.end();) {
        if (!QFileInfo::exists(it.key())) {
            it = m_retries.erase(it);
            continue;
        }
        const QString folder = QFileInfo(it.key()).absolutePath();
        // A folder holding several due photos is rescanned only once per tick.
        if (it->due <= now && !folders.contains(folder))
            folders.append(folder);
        ++it;
    }
    // After the first tick, which may be short, the timer falls back to m_retryDelay. It stops
    // once nothing waits.
    if (m_retries.isEmpty())
        m_retryTimer->stop();
    else
        m_retryTimer->setInterval(m_retryDelay);
    // Folders are rescanned only after the loop over m_retries, so a rescan that changes the map
    // cannot disturb the iteration.
    for (const QString &folder : folders)
        onDirectoryChanged(folder);
}

void LMApplication::SetIntakeTimeouts(int incompleteMilliseconds, int retryMilliseconds)
{
    // A negative time-out becomes 0. An incomplete file is then refused on its first report,
    // because the elapsed time is always at least 0.
    m_incompleteTimeout = qMax(0, incompleteMilliseconds);
    // The 50 ms floor keeps m_retryDelay at or above the lower bound that qBound uses in
    // retrySourceLater.
    m_retryDelay = qMax(50, retryMilliseconds);
}

QString LMApplication::PatternImagePath(ZovEnums::ZovMediaSize size, const QSize &imageSize) const
{
    // With no repository, or no enabled partial matte pattern for the size, the result is an empty
    // path.
    BorderModel *pattern = m_repository ? m_repository->GetEnabledPartialMattePattern(size) : nullptr;
    if (!pattern)
        return QString();
    // The orientation of the image picks the horizontal or the vertical pattern image inside the
    // pattern's folder for the size.
    const bool horizontal = SizeUtils::IsSizeHorizontal(DoubleSize(imageSize));
    return FileSystemHelper::PathCombine(m_repository->GetBorderCompletePath(size, pattern->Name()),
                                         horizontal ? pattern->HorizontalImagePath()
                                                    : pattern->VerticalImagePath());
}

bool LMApplication::cannotPrintNow(const ZovPrinter *printer) const
{
    // A printer is unable to print when it reports an error, has no prints left, or the print
    // queue marks its serial as blocked.
    return printer->IsInError() || printer->RemainingPrints() == 0
           || (m_printQueue && m_printQueue->IsPrinterBlocked(printer->SerialNumber()));
}

// True when some connected printer that supports the size has a print rule, for its installed
// media, that puts more than one image of that size on one page. Only then can holding jobs fill a
// shared page.
bool LMApplication::canSharePage(ZovEnums::ZovMediaSize size) const
{
    if (!m_zovManager)
        return false;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    for (const ZovPrinter *printer : printers) {
        if (printer->State() == ZovEnums::DISCONNECTED || !printer->SupportsMediaSize(size))
            continue;
        const QList<ZovMediaSizePrintRule> rules = printer->GetMeidaSizePrintRules(false);
        for (const ZovMediaSizePrintRule &rule : rules) {
            if (rule.InstalledMedia == printer->InstalledMedia() && rule.ImageMedia == size && rule.NoOfImages > 1)
                return true;
        }
    }
    return false;
}

int LMApplication::queuePreparedJob(ZovPrintJob *job, ZovEnums::ZovMediaSize size, int maxJobs)
{
    // The hold only helps where the size can share a page with another
    // print on some connected printer; otherwise the job goes straight on.
    MediaSizeTimer *timer = findMediaSizeTimer(size);
    // A held job is registered for its printer at once, as queued jobs are.
    if (timer && canSharePage(size)) {
        qDebug() << "LMApplication::onCropFinished TIMER FOUND";
        // The hold lasts MultiCutSecsTimeout seconds. onMediaSizeTimer then hands every held job
        // of the size to the queue.
        timer->Start(m_repository->GetSettings()->MultiCutSecsTimeout() * 1000);
        m_heldJobs[size].append(job);
        m_printQueue->RegisterJobsForPrinter(job->PrinterSerialNumber(), 1);
        // A held job counts as one entry. onMediaSizeTimer passes it to AddJobs as it is, without
        // the split that QueueJob applies.
        return 1;
    }
    qDebug() << "LMApplication::onCropFinished TIMER NOT FOUND";
    qDebug() << "LMApplication::onCropFinished ICC" << job->IccProfile();
    return QueueJob(job, maxJobs);
}

// Adds the job, plus the extra parts of a split size, to the print queue and returns how many
// entries that made. A split size is sent as CSP_8x4 with parts - 1 duplicates, limited to maxJobs
// - 1. Example: CSP_8x4x3 with maxJobs 3 queues 2 copies and the job, returning 3. With maxJobs 1
// it queues the job alone and returns 1.
int LMApplication::QueueJob(ZovPrintJob *job, int maxJobs)
{
    const ZovEnums::ZovMediaSize media = job->Media();
    int queued = 0;
    if (media == ZovEnums::CSP_8x4x2 || media == ZovEnums::CSP_8x4x3) {
        // The media is changed before Duplicate is called, so each copy is made from the job
        // already set to CSP_8x4.
        job->SetMedia(ZovEnums::CSP_8x4);
        // A split size that printed in part before a stop owes fewer parts.
        const int copies = qMin(media == ZovEnums::CSP_8x4x2 ? 1 : 2, maxJobs - 1);
        for (int i = 0; i < copies; ++i) {
            ZovPrintJob *copy = job->Duplicate();
            m_printQueue->AddJob(copy);
            // Every entry, copy or original, is registered for its printer's serial.
            m_printQueue->RegisterJobsForPrinter(copy->PrinterSerialNumber(), 1);
            ++queued;
        }
    }
    m_printQueue->AddJob(job);
    m_printQueue->RegisterJobsForPrinter(job->PrinterSerialNumber(), 1);
    return queued + 1;
}

// Counts entries for the print file both in the print queue and in the multicut hold, so a print
// that waits in the hold is not queued a second time.
int LMApplication::queuedJobsFor(const QString &prepared) const
{
    int queued = 0;
    if (m_printQueue) {
        for (const ZovPrintJob *job : m_printQueue->Jobs())
            queued += job->ImagePath() == prepared ? 1 : 0;
    }
    for (const QList<ZovPrintJob *> &held : m_heldJobs) {
        for (const ZovPrintJob *job : held)
            queued += job->ImagePath() == prepared ? 1 : 0;
    }
    return queued;
}

// Prepares and queues jobs until the print file owes nothing or PrepareJob returns nullptr.
// Returns what is still owed, never below 0.
int LMApplication::queueOwedPrints(const QString &prepared, ZovEnums::ZovMediaSize size, const QString &pattern,
                                  bool fresh)
{
    // A file without record (an older run's) owes one print of each part.
    int left = PreparedFileRecord::PrintsLeft(prepared);
    if (left < 0)
        left = partsOf(size);
    // fresh skips subtracting the jobs already queued for this path. Example: a record owing 3
    // with 1 job queued owes 2 when fresh is false, and 3 when it is true.
    int owed = fresh ? left : left - queuedJobsFor(prepared);
    while (owed > 0) {
        ZovPrintJob *job = PrepareJob(size, prepared, pattern);
        if (!job)
            break;
        // Each round subtracts the entries actually queued: one for a held job, otherwise up to
        // the parts of a split size. Example: a CSP_8x4x3 file owing 3 is queued in a single round
        // when it is not held.
        owed -= queuePreparedJob(job, size, owed);
    }
    return qMax(0, owed);
}

// Called when the hold for a size runs out; the int is the media size.
void LMApplication::onMediaSizeTimer(int mediaSize)
{
    const auto size = static_cast<ZovEnums::ZovMediaSize>(mediaSize);
    qDebug() << "LMApplication::onMediaSizeTimer " << ZovEnums::ZovMediaSizeToString(size);
    // take removes the list from m_heldJobs, so jobs held after this start a new batch.
    const QList<ZovPrintJob *> jobs = m_heldJobs.take(size);
    // All held jobs of the size are handed over together in one AddJobs call.
    if (!jobs.isEmpty())
        m_printQueue->AddJobs(jobs);
    if (MediaSizeTimer *timer = findMediaSizeTimer(size))
        timer->Stop();
}

// Builds one job for the print file, or returns nullptr when no printer can take it. The overcoat
// falls back in steps: the partial matte overcoat with its pattern, then the plain overcoat
// without the pattern, then glossy. The first step that finds a candidate printer is used.
ZovPrintJob *LMApplication::PrepareJob(ZovEnums::ZovMediaSize size, QString imagePath, QString patternImagePath)
{
    SettingsModel *settings = m_repository->GetSettings();
    const bool isPartialMatte = !patternImagePath.isEmpty();
    ZovEnums::ZovOvercoat overcoat = isPartialMatte ? settings->PartialMatteOvercoat() : settings->Overcoat();

    qDebug() << "LMApplication::PrepareJob PatternImagePath:" << patternImagePath;
    qDebug() << "LMApplication::PrepareJob IsPartialMatte:" << isPartialMatte;
    qDebug() << "LMApplication::PrepareJob Format:" << ZovEnums::ZovMediaSizeToString(size);
    qDebug() << "LMApplication::PrepareJob Overcoat:" << ZovEnums::ZovOvercoatoString(overcoat);

    ZovPrinter *printer = GetCandidatePrinter(size, overcoat);
    if (!printer && isPartialMatte) {
        qDebug() << "LMApplication::PrepareJob Changing Overcoat(PM) From" << ZovEnums::ZovOvercoatoString(overcoat)
                 << "to" << ZovEnums::ZovOvercoatoString(settings->Overcoat());
        overcoat = settings->Overcoat();
        // patternImagePath is a copy, so clearing it affects only this job: with the plain
        // overcoat the job prints without the pattern.
        patternImagePath.clear();
        printer = GetCandidatePrinter(size, overcoat);
    }
    if (!printer) {
        qDebug() << "LMApplication::PrepareJob Changing Overcoat From" << ZovEnums::ZovOvercoatoString(overcoat)
                 << "to" << ZovEnums::ZovOvercoatoString(ZovEnums::OVERCOAT_FINISH_GLOSSY);
        overcoat = ZovEnums::OVERCOAT_FINISH_GLOSSY;
        printer = GetCandidatePrinter(size, overcoat);
    }
    if (!printer) {
        qDebug().noquote().nospace() << "LMApplication::PrepareJob No printers found for printing format "
                           << ZovEnums::ZovMediaSizeToString(size) << " (File: " << imagePath << ")";
        return nullptr;
    }
    qDebug() << "LMApplication::PrepareJob CANDIDATE PRINTER " << printer->SerialNumber();

    // GetCandidatePrinter can return a printer with no prints left when no candidate is ready. No
    // job is built then, and an event is raised only when MinRemainingPrintsErrorMessage is set.
    if (printer->RemainingPrints() == 0) {
        if (settings->MinRemainingPrintsErrorMessage()) {
            qDebug() << QString::fromUtf8("LMApplication::PrepareJob print can\u2019t be fulfilled because of less "
                                          "media panel");
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("Print can\u2019t be fulfilled because of less media panel (Format: %1)")
                                              .arg(ZovEnums::ZovMediaSizeToString(size));
        }
        return nullptr;
    }

    // Empty when colour management is off or no profile matches the printer.
    const QString icc = getColorProfilePath(printer->Model(), printer->IsPP(), printer->IsPD(), printer->IsMM());

    // The size the printer is sent (single-sided size, model remaps).
    const ZovEnums::ZovMediaSize media = printer->GetJobMedia(size);
    bool isDuplex = false;
    bool isFront = true;
    // For a duplex size the side alternates per printer serial: a printer's first duplex job is a
    // front, and each later one flips the stored side. Example: three jobs for one printer give
    // front, back, front. queueOwedPairs overwrites the stored side after pairing.
    if (ZovEnums::IsDuplex(size)) {
        isDuplex = true;
        const QString serial = printer->SerialNumber();
        auto side = m_duplexSides.find(serial);
        if (side != m_duplexSides.end()) {
            isFront = !side.value();
            side.value() = isFront;
        } else {
            m_duplexSides.insert(serial, true);
            isFront = true;
        }
    }
    qDebug() << "LMApplication::PrepareJob IS FRONT:" << isFront;

    const ZovEnums::ZovDeviceIDs model = printer->Model();
    // The job is parented to this object.
    auto *job = new ZovPrintJob(ZovPrintJob::NewId(), this);
    job->SetPrinterModel(model);
    job->SetPrinterSerialNumber(printer->SerialNumber());
    job->SetMedia(media);
    // Media holds the size sent to the printer and OriginalMedia the size asked for. QueueJob
    // reads Media to decide on a split.
    job->SetOriginalMedia(size);
    job->SetIsDemo(false);
    job->SetIsDuplex(isDuplex);
    job->SetIsFront(isFront);
    // High resolution applies to every model except PZ270, high density only to VT450 and PZ270,
    // and decurl only to PZ270. Each of these also depends on its setting.
    job->SetIsHighResolution(!printer->IsPZ270() && settings->Resolution() == ZovEnums::RES_300_X_600DPI);
    job->SetIsHighDensity((printer->IsVT450() || printer->IsPZ270()) && settings->IsHighDensity());
    job->SetIsDecurl(printer->IsPZ270() && settings->IsDecurl());
    job->SetOvercoat(overcoat);
    job->SetImagePath(imagePath);
    job->SetPatternImagePath(patternImagePath);
    job->SetIccProfile(icc);
    job->SetLayout(1);
    return job;
}

// Returns an empty path when ICM is off or PrintersColorProfile finds no key. Otherwise it returns
// the repository's full path for the chosen profile.
QString LMApplication::getColorProfilePath(ZovEnums::ZovDeviceIDs model, bool isPP, bool isPD, bool isMM)
{
    SettingsModel *settings = m_repository->GetSettings();
    if (!settings->IsUseIcm())
        return QString();
    // The flags are checked in a fixed order: MM, then PP, then PD. A printer with several of them
    // set gets the first match, and one with none of them gets LX.
    const ZovEnums::ZovMediaClass mediaClass = isMM ? ZovEnums::MM
                                               : isPP ? ZovEnums::ZTR
                                               : isPD ? ZovEnums::QXL
                                                      : ZovEnums::LX;
    const PrintersColorProfile::Choice profile = PrintersColorProfile::ForPrinter(model, mediaClass, *settings);
    if (profile.key.isEmpty())
        return QString();
    return m_repository->GetColorProfileCompletePath(profile.key, profile.fileName);
}

namespace {

// The load of a printer in sheets: its pending jobs divided by the images
// its print rule for the size puts on one sheet.
struct Load
{
    // Pending jobs the queue counts for this printer, size and installed media; 0 when there is no
    // queue.
    int jobs = 0;
    int imagesPerPrint = 0; // 0: no rule for the size
    // Sheets' worth of pending jobs: jobs divided by imagesPerPrint, or infinity when jobs wait
    // and no rule applies.
    float coefficient = 0.0f;
    // True when the pending jobs fill whole sheets, so a new job would start a new sheet. Examples
    // with 2 images per sheet: 4 jobs give 2.0, whole. 3 jobs give 1.5, not whole, because a sheet
    // is half filled. 0 jobs give 0.0, which also counts as whole. No rule and no jobs is not
    // whole.
    bool whole = false;
};

Load loadOf(ZovPrintQueue *queue, const ZovPrinter *printer, ZovEnums::ZovMediaSize size)
{
    Load load;
    load.jobs = queue ? queue->GetNumberOfJobsForPrinter(printer->SerialNumber(), size, printer->InstalledMedia())
                      : 0;
    const QList<ZovMediaSizePrintRule> rules = printer->GetMeidaSizePrintRules(false);
    for (const ZovMediaSizePrintRule &rule : rules) {
        // When several rules match the installed media and size, the last one in the list sets
        // imagesPerPrint.
        if (rule.InstalledMedia == printer->InstalledMedia() && rule.ImageMedia == size)
            load.imagesPerPrint = rule.NoOfImages;
    }
    if (load.imagesPerPrint > 0) {
        load.coefficient = static_cast<float>(load.jobs) / static_cast<float>(load.imagesPerPrint);
        load.whole = load.coefficient == std::ceil(load.coefficient);
    } else if (load.jobs > 0) {
        load.coefficient = std::numeric_limits<float>::infinity();
        load.whole = true;
    } else {
        load.whole = false;
    }
    return load;
}

} // namespace

// Chooses the printer for a job among connected printers that support both the size and the
// overcoat. Ready printers are preferred, then a fixed ranking applies, then the load of pending
// sheets decides, so that a partly filled sheet is filled before a new one starts.
ZovPrinter *LMApplication::GetCandidatePrinter(ZovEnums::ZovMediaSize size, ZovEnums::ZovOvercoat overcoat)
{
    if (!m_zovManager)
        return nullptr;
    QList<ZovPrinter *> candidates;
    const QList<ZovPrinter *> printers = m_zovManager->GetPrinters();
    for (ZovPrinter *printer : printers) {
        if (printer->SupportsMediaSize(size) && printer->SupportsOvercoat(overcoat)
            && printer->State() != ZovEnums::DISCONNECTED)
            candidates.append(printer);
    }
    if (candidates.isEmpty())
        return nullptr;
    // A printer in error, out of paper or blocked gets no work while
    // another can take it.
    QList<ZovPrinter *> ready;
    for (ZovPrinter *printer : std::as_const(candidates)) {
        if (!cannotPrintNow(printer))
            ready.append(printer);
    }
    // When none is ready, all candidates stay, so a printer in error or without prints can still
    // be returned. PrepareJob refuses one that has no prints left.
    if (!ready.isEmpty())
        candidates = ready;

    // Ranking: printers with prints left come first, then a lower installed-media priority key, a
    // lower model priority key for the size, a lower state value, and finally more prints left.
    // stable_sort keeps the order from GetPrinters for printers that tie on all of these.
    std::stable_sort(candidates.begin(), candidates.end(), [size](const ZovPrinter *a, const ZovPrinter *b) {
        const bool aEmpty = a->RemainingPrints() == 0;
        const bool bEmpty = b->RemainingPrints() == 0;
        if (aEmpty != bEmpty)
            return !aEmpty;
        const int aMedia = a->GetPriorityInstalledMediaSizeKey();
        const int bMedia = b->GetPriorityInstalledMediaSizeKey();
        if (aMedia != bMedia)
            return aMedia < bMedia;
        const int aModel = a->GetPriorityKey(size);
        const int bModel = b->GetPriorityKey(size);
        if (aModel != bModel)
            return aModel < bModel;
        if (a->State() != b->State())
            return static_cast<int>(a->State()) < static_cast<int>(b->State());
        return a->RemainingPrints() > b->RemainingPrints();
    });

    ZovPrinter *head = candidates.first();
    // Every other candidate shares the work, whatever its model and media,
    // so that no printer idles while another has a backlog.
    const QList<ZovPrinter *> peers = candidates.mid(1);
    if (peers.isEmpty())
        return head;
    qDebug() << "LMApplication::GetCandidatePrinter MORE THAN ONE CANDIDATE PRINTER" << peers.size();

    const Load headLoad = loadOf(m_printQueue, head, size);
    qDebug() << "LMApplication::GetCandidatePrinter jobsCounterCandidate" << headLoad.jobs;
    qDebug() << "LMApplication::GetCandidatePrinter printRuleNoOfImagesCandidate" << headLoad.imagesPerPrint;
    qDebug() << "LMApplication::GetCandidatePrinter coefficientCandidate" << headLoad.coefficient;
    // The head keeps the job while its last sheet is only partly filled, or while it has no rule
    // and no jobs.
    if (!headLoad.whole)
        return head;

    ZovPrinter *best = head;
    float bestCoefficient = headLoad.coefficient;
    for (ZovPrinter *peer : peers) {
        const Load load = loadOf(m_printQueue, peer, size);
        qDebug() << "LMApplication::GetCandidatePrinter jobsCounter" << load.jobs;
        qDebug() << "LMApplication::GetCandidatePrinter printRuleNoOfImages" << load.imagesPerPrint;
        qDebug() << "LMApplication::GetCandidatePrinter coefficient" << load.coefficient;
        // A peer with a partly filled sheet, or with no rule and nothing pending, takes the job at
        // once, before any later peer is looked at.
        if (!load.whole)
            return peer;
        // Otherwise the printer with strictly the fewest pending sheets wins, and the head wins a
        // tie. Example with 2 images per sheet: the head with 4 jobs has 2.0, and a peer with 2
        // jobs has 1.0 and gets the job. A peer with 1 job has 0.5, is not whole, and gets it
        // immediately.
        if (load.coefficient < bestCoefficient) {
            best = peer;
            bestCoefficient = load.coefficient;
        }
    }
    return best;
}

// --- Prepared files left from an earlier run ---------------------------------

ZovEnums::ZovMediaSize LMApplication::MediaSizeFromPreparedName(const QString &fileName)
{
    // PreparedFileName reads the print size from the file name; a name without a size gives
    // ZovEnums::Null.
    return PreparedFileName::SizeOf(fileName);
}

// Gathers the print files an earlier run left in the queue folder into m_leftoverFiles. Unfinished
// writes are removed first, so partial files and stale records are not taken for print files. Each
// file then passes the sent-page, damage and source checks in that order. Hidden photos are put
// back afterwards, and duplex sides are held or paired last.
void LMApplication::collectLeftoverFiles()
{
    RemoveUnfinishedWrites();
    const QDir queue(GetQueueFolderPath());
    // QDir::Files without Hidden lists only visible files, sorted by name ignoring case.
    const QStringList files = queue.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        const QString path = queue.filePath(name);
        if (MediaSizeFromPreparedName(name) == ZovEnums::Null) {
            qDebug() << "LMApplication::collectLeftoverFiles no print size in the name, left in place:" << path;
            continue;
        }
        // A page whose printer counter is still owed waits in m_countsOwed; writeOwedCounts takes
        // it up again.
        if (!settleSentPage(path))
            continue;
        // A damaged file is set aside, and one whose photo still waits is removed or held, so
        // neither is listed for printing.
        if (!setAsideDamaged(path) || !settleSourceOf(path))
            continue;
        if (!m_leftoverFiles.contains(path))
            m_leftoverFiles.append(path);
    }
    putBackUnclaimedReleases();
    // Sides whose printer decides leave the leftovers before pairing, so pairDuplexLeftovers pairs
    // only the sides it can settle now. The held sides are paired later by pairDecidedDuplexSides.
    holdFoundDuplexSides();
    pairDuplexLeftovers(m_leftoverFiles);
}

// Moves duplex print files whose sending record leaves the outcome to the printer's counter from
// m_leftoverFiles to m_duplexFound. The partner goes with them when it is also a leftover.
void LMApplication::holdFoundDuplexSides()
{
    // Iterates a copy, since sides are removed from m_leftoverFiles inside the loop.
    const QStringList files = m_leftoverFiles;
    for (const QString &path : files) {
        const QFileInfo info(path);
        if (!ZovEnums::IsDuplex(MediaSizeFromPreparedName(info.fileName()))
            || !PreparedFileRecord::SendingOf(path).PrinterDecides())
            continue;
        QStringList sides{path};
        const PreparedFileRecord::Pairing pairing = PreparedFileRecord::PairingOf(path);
        const QString partner = pairing.IsSet() ? info.dir().filePath(pairing.partnerName) : QString();
        // The partner goes along even when its own record does not say PrinterDecides, so the two
        // sides stay together.
        if (!partner.isEmpty() && partner != path && m_leftoverFiles.contains(partner))
            sides << partner;
        for (const QString &side : std::as_const(sides)) {
            m_leftoverFiles.removeAll(side);
            if (!m_duplexFound.contains(side))
                m_duplexFound.append(side);
        }
        qDebug() << "LMApplication::collectLeftoverFiles duplex side on its way when the station stopped, paired"
                 << "once the printer's counter decided it:" << sides;
    }
}

// Returns held duplex sides to the leftovers once they are decided. A side is decided when its
// record no longer leaves it to the printer, or when the print queue settles its found page.
void LMApplication::pairDecidedDuplexSides()
{
    if (m_duplexFound.isEmpty() || !m_printQueue)
        return;
    QStringList decided;
    for (const QString &path : std::as_const(m_duplexFound)) {
        if (!PreparedFileRecord::SendingOf(path).PrinterDecides() || m_printQueue->SettleFoundPage(path))
            decided.append(path);
    }
    // A pair goes on once both of its sides are known.
    QStringList ready;
    for (const QString &path : std::as_const(decided)) {
        const QFileInfo info(path);
        const PreparedFileRecord::Pairing pairing = PreparedFileRecord::PairingOf(path);
        const QString partner = pairing.IsSet() ? info.dir().filePath(pairing.partnerName) : QString();
        // A decided side is ready when it has no partner, its partner is no longer held, or its
        // partner is decided too. Example: sides A and B are held and only A is decided, so
        // neither is ready and both stay held until B is decided.
        if (partner.isEmpty() || !m_duplexFound.contains(partner) || decided.contains(partner))
            ready.append(path);
    }
    if (ready.isEmpty())
        return;
    for (const QString &path : std::as_const(ready)) {
        m_duplexFound.removeAll(path);
        if (!m_leftoverFiles.contains(path))
            m_leftoverFiles.append(path);
    }
    qDebug() << "LMApplication::requeueLeftoverFiles duplex sides decided by their printer's counter:" << ready;
    // Only the sides released now are paired; leftovers handled earlier keep their pairing.
    pairDuplexLeftovers(ready);
}

// Cleans the queue folder of unfinished print files and of records without a print file. It also
// removes temporaries of interrupted rewrites in the queue, txt and printed folders.
void LMApplication::RemoveUnfinishedWrites()
{
    const QDir queue(GetQueueFolderPath());
    // Print files a stop interrupted while they were written never became
    // print files; records whose file is gone are of no use.
    const QStringList hidden = queue.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : hidden) {
        // The partial prefix marks files that were not completely written.
        if (name.startsWith(CropTask::s_partialPrefix)) {
            qDebug() << "LMApplication::collectLeftoverFiles unfinished print file removed:" << name;
            QFile::remove(queue.filePath(name));
        } else if (PreparedFileRecord::IsRecordName(name)
                   && !QFileInfo::exists(queue.filePath(name.mid(1, name.size() - 6)))) {
            // A print file that printed everything and left the queue while
            // its photo's release could not be finished: it is finished now
            // (a record kept for that alone). Otherwise the record goes, and
            // a photo its release left hidden goes back.
            const QString prepared = queue.filePath(name.mid(1, name.size() - 6));
            // The print file's name is the record's name without its first character and its last
            // five characters.
            if (PreparedFileRecord::PrintsLeft(prepared) == 0)
                PhotoRelease::Retire(prepared);
            else
                QFile::remove(queue.filePath(name));
        }
    }
    // A rewrite cut short: the file itself is still whole.
    for (const QString &folder : {GetQueueFolderPath(), GetTxtFolderPath(),
                                  ZovPrintQueue::PrintedFolderOf(QDir(GetQueueFolderPath()).filePath(QStringLiteral("x")))}) {
        // The printed folder is the one PrintedFolderOf derives for a file in the queue folder. A
        // folder's count of removed temporaries is logged only when it is non-zero.
        if (const int removed = DurableFile::RemoveTemporaries(folder))
            qDebug() << "LMApplication::collectLeftoverFiles unfinished rewrites removed:" << removed << folder;
    }
}

// Returns true when the print file may be printed or released: it checks as complete, or its
// record owes nothing. Otherwise its source is restored, the file is moved to the damaged folder
// and false is returned, with an event either way.
bool LMApplication::setAsideDamaged(const QString &path)
{
    // A print file is checked like a dropped photo before it is printed:
    // a damaged or short one would print grey.
    QFile file(path);
    const ImageFileCheck::Verdict verdict =
        file.open(QIODevice::ReadOnly) ? ImageFileCheck::Check(file.readAll()) : ImageFileCheck::Damaged;
    file.close();
    if (verdict == ImageFileCheck::Complete || PreparedFileRecord::PrintsLeft(path) == 0)
        return true;
    // Its photo, if a stop left it aside in the middle of its release, is
    // prepared again instead.
    PreparedFileRecord::RestoreSource(path);
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString folder = QDir(GetQueueFolderPath()).filePath(s_damagedFolderName);
    // Under a name of its own, never over another file.
    const bool moved = FileSystemHelper::CreateDirectory(folder)
                       && !DurableFile::RenameAside(path, folder,
                                                    info.suffix().isEmpty() ? name : info.completeBaseName(),
                                                    info.suffix().isEmpty() ? QString()
                                                                            : QLatin1Char('.') + info.suffix())
                               .isEmpty();
    // The record is removed only when the file moved. Otherwise both stay in the queue, but the
    // file is still not listed.
    if (moved)
        PreparedFileRecord::Remove(path);
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + (moved ? tr("The print file %1 in the queue is damaged or incomplete and "
                                              "was moved to %2; it is not printed")
                                               .arg(name, QDir::toNativeSeparators(folder))
                                         : tr("The print file %1 in the queue is damaged or incomplete; it "
                                              "is not printed")
                                               .arg(name));
    // Returns false whether or not the move worked, so the caller never lists a damaged file.
    return false;
}

// Checks duplex leftovers that owe prints and name a partner. A side without a matching partner
// leaves the leftovers and gets an event. A matched pair keeps only as many prints as both sides
// owe. Fronts are stored in m_leftoverPairs, mapped to their back.
void LMApplication::pairDuplexLeftovers(const QStringList &files)
{
    for (const QString &path : files) {
        const QFileInfo info(path);
        const QString name = info.fileName();
        const int left = PreparedFileRecord::PrintsLeft(path);
        // Printed everything: released as any other.
        if (!ZovEnums::IsDuplex(MediaSizeFromPreparedName(name)) || left == 0)
            continue;
        // A record that names no other side (a photo from a watch folder, an
        // older version's file) keeps the sides' turn as before.
        const PreparedFileRecord::Pairing pairing = PreparedFileRecord::PairingOf(path);
        if (!pairing.IsSet())
            continue;
        // The other side, in the same folder, with a record that names this
        // file as the opposite side.
        const QString partner = info.dir().filePath(pairing.partnerName);
        const PreparedFileRecord::Pairing mirror = PreparedFileRecord::PairingOf(partner);
        // The sides are paired only when the partner is another leftover whose record names this
        // file back and holds the opposite side.
        const bool paired = partner != path && m_leftoverFiles.contains(partner)
                            && mirror.partnerName == name && mirror.front != pairing.front;
        const QString folder = QDir::toNativeSeparators(info.absolutePath());
        if (!paired) {
            m_leftoverFiles.removeAll(path);
            keepUnpairedSide(path, pairing.partnerName);
            continue;
        }
        // Example: the front owes 3 and the back 1, so pairs is 1 and the front's 2 extra prints
        // are handed over.
        const int pairs = qMin(left, PreparedFileRecord::PrintsLeft(partner));
        if (left > pairs) {
            // The prints its other side no longer matches are the
            // operator's: when pairs still print (after which the file is
            // released), they are handed over as a copy in the "printed"
            // folder and the record owes the pairs alone.
            QString keptIn = folder;
            if (pairs > 0) {
                const QString copy = ZovPrintQueue::PutInPrintedFolder(path, true);
                // keptIn names the printed folder only when both the copy and the lowered count
                // succeeded. Otherwise the event points at the queue folder.
                if (!copy.isEmpty() && PreparedFileRecord::SetPrintsLeft(path, pairs))
                    keptIn = QDir::toNativeSeparators(QFileInfo(copy).absolutePath());
            }
            qDebug() << "LMApplication::collectLeftoverFiles duplex print file owes more than its other side:" << path
                     << "left:" << left << "pairs:" << pairs << "kept in:" << keptIn;
            qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                        + tr("The duplex print file %1 that an earlier run left in the queue owes "
                                             "%2 prints more than its other side %3; they are not printed alone. "
                                             "It is kept in %4: print them by hand with their other side")
                                              .arg(name, QString::number(left - pairs), pairing.partnerName, keptIn);
        }
        // With no pair left the file leaves the list. Only the front of a pair is entered; the
        // back is found among the map's values.
        if (pairs == 0)
            m_leftoverFiles.removeAll(path);
        else if (pairing.front)
            m_leftoverPairs.insert(path, partner);
    }
}

// Only logs and raises the event. The file stays where it is, and callers remove it from the
// leftovers.
void LMApplication::keepUnpairedSide(const QString &path, const QString &partnerName)
{
    qDebug() << "LMApplication::collectLeftoverFiles duplex print file without its other side, not printed:" << path
             << "other side:" << partnerName;
    const QFileInfo info(path);
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + tr("The duplex print file %1 that an earlier run left in the queue is not "
                                     "printed: the print file of its other side is not there. It is kept "
                                     "in %2: print it by hand with its other side")
                                      .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
}

// Queues front and back jobs in pairs as long as both sides still owe prints, and returns how many
// pairs are still owed. Example: the front owes 2 with none queued and the back owes 2 with 1
// queued, so one pair is queued.
int LMApplication::queueOwedPairs(const QString &front, const QString &back, ZovEnums::ZovMediaSize size)
{
    // Each side gets its own pattern path, since the orientation of the two images may differ.
    const QString frontPattern = PatternImagePath(size, QImageReader(front).size());
    const QString backPattern = PatternImagePath(size, QImageReader(back).size());
    int owed = qMin(PreparedFileRecord::PrintsLeft(front) - queuedJobsFor(front),
                    PreparedFileRecord::PrintsLeft(back) - queuedJobsFor(back));
    while (owed > 0) {
        ZovPrintJob *frontJob = PrepareJob(size, front, frontPattern);
        ZovPrintJob *backJob = frontJob ? PrepareJob(size, back, backPattern) : nullptr;
        if (!backJob) {
            // The front was not queued: that printer's next side is a front.
            if (frontJob)
                m_duplexSides.insert(frontJob->PrinterSerialNumber(), false);
            delete frontJob;
            break;
        }
        // Each printer's sides go on in turn from these.
        for (ZovPrintJob *job : {frontJob, backJob}) {
            // The sides are set explicitly, overriding the alternation PrepareJob chose. The
            // stored side follows the last job queued for each printer.
            job->SetIsFront(job == frontJob);
            m_duplexSides.insert(job->PrinterSerialNumber(), job->IsFront());
            QueueJob(job);
        }
        --owed;
    }
    return qMax(0, owed);
}

// Decides whether a print file left in the queue goes on to printing (true) or not (false). When
// the record names a photo, it also finishes releasing that photo.
bool LMApplication::settleSourceOf(const QString &prepared)
{
    if (PreparedFileRecord::PrintsLeft(prepared) >= 0) {
        // A stop after the print file took its name, before its source was
        // deleted: that last step of the crop is done now.
        // A file printed by hand names no photo: nothing to release.
        const PreparedFileRecord::Source source = PreparedFileRecord::SourceOf(prepared);
        // Checked before the release, so the deletion is logged only for a source that was there.
        const bool there = source.IsSet() && QFileInfo::exists(source.path);
        const PreparedFileRecord::SourceFate fate = PreparedFileRecord::ReleaseSource(prepared);
        if (fate == PreparedFileRecord::SourceKept)
            keepSource(source.path, source.identity);
        else if (fate == PreparedFileRecord::SourceHidden)
            reportHiddenSource(source.path, source);
        else if (there && fate == PreparedFileRecord::SourceDeleted)
            qDebug() << "LMApplication::collectLeftoverFiles source of a prepared file deleted:" << source.path;
        // With a record the file always stays listed, whatever the release gave.
        return true;
    }
    // Without record: made by an older version, which wrote none for
    // printing by hand and, for a watch folder, wrote one only once the crop
    // was reported, then deleted the source. When its photo still waits,
    // that is prepared again instead.
    const QStringList waiting = waitingSourcesOf(prepared);
    const QString name = QFileInfo(prepared).fileName();
    if (waiting.size() > 1) {
        // Either photo may be the one it was made from: printing it and the
        // photos could print one of them twice. The operator decides.
        QStringList photos;
        for (const QString &photo : waiting)
            photos << QDir::toNativeSeparators(photo);
        qDebug() << "LMApplication::collectLeftoverFiles prepared file without record, its photo is one of" << waiting
                 << "; held:" << prepared;
        qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                    + tr("The print file %1 that an earlier run left in the queue is not printed: it "
                                         "may have been made from any of the photos %2, which print from the watch "
                                         "folder. It is kept in %3")
                                          .arg(name, photos.join(QStringLiteral(", ")),
                                               QDir::toNativeSeparators(QFileInfo(prepared).absolutePath()));
        return false;
    }
    if (waiting.isEmpty())
        return true;
    // With exactly one waiting photo, the print file is deleted and the photo prints from the
    // watch folder. If the delete fails, the print file stays listed and prints instead.
    const bool removed = FileSystemHelper::DeleteFile(prepared);
    qDebug() << "LMApplication::collectLeftoverFiles prepared file without record, its photo still waits in"
             << waiting.first() << "; removed:" << removed << prepared;
    if (!removed)
        return true;
    qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                + tr("The print file %1 that an earlier run left in the queue was removed: its photo "
                                     "%2 is still in the watch folder and is printed from there")
                                      .arg(name, QDir::toNativeSeparators(waiting.first()));
    return false;
}

// Returns false only when the print queue reports FoundCountOwed. The counter value it gave is
// stored in m_countsOwed for writeOwedCounts.
bool LMApplication::settleSentPage(const QString &prepared)
{
    // One decision for every start (the print queue's): a page marked with
    // its printer's counter is left to the print queue, one without counts
    // as printed, kept and said.
    const SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    int countedTo = -1;
    if (ZovPrintQueue::SettleFoundMark(prepared, settings && settings->IsArchiveImages(), GetArchiveFolderPath(),
                                       &countedTo)
        != ZovPrintQueue::FoundCountOwed)
        return true;
    m_countsOwed.insert(prepared, countedTo);
    return false;
}

// Tries to write each owed counter value into its record; a failed write stays for the next call.
// A written one goes through the same checks collectLeftoverFiles applies after settleSentPage,
// then joins the leftovers.
void LMApplication::writeOwedCounts()
{
    for (auto it = m_countsOwed.begin(); it != m_countsOwed.end();) {
        const QString prepared = it.key();
        const PreparedFileRecord::Change written = PreparedFileRecord::SetCounted(prepared, it.value());
        if (written.Failed()) {
            ++it;
            continue;
        }
        // erase returns the next iterator, so the loop stays valid while entries are removed.
        it = m_countsOwed.erase(it);
        qDebug() << "LMApplication::writeOwedCounts count of a page of an earlier run written:" << prepared;
        if (!QFileInfo::exists(prepared) || !setAsideDamaged(prepared) || !settleSourceOf(prepared))
            continue;
        if (!m_leftoverFiles.contains(prepared))
            m_leftoverFiles.append(prepared);
    }
}

// Lists the photos in the watch folders that this record-less print file may have been made from.
// Returns an empty list when there is no file system watcher, and the caller then keeps the print
// file.
QStringList LMApplication::waitingSourcesOf(const QString &prepared)
{
    if (!m_fileSystemWatcher)
        return {};
    const QFileInfo info(prepared);
    const QString name = info.fileName();
    const ZovEnums::ZovMediaSize size = MediaSizeFromPreparedName(name);
    // The size name in the file's name (either unit) is its watch folder's.
    QString folderName;
    // The folder is the inch or cm size name that follows the last underscore before .jpg in the
    // file name. When both names match, the longer one is taken.
    for (const QString &sizeName : {ZovEnums::m_mediaSizeToInchStr.value(size), ZovEnums::m_mediaSizeToCmStr.value(size)}) {
        if (!sizeName.isEmpty() && name.endsWith(QLatin1Char('_') + sizeName + QStringLiteral(".jpg"))
            && sizeName.size() > folderName.size())
            folderName = sizeName;
    }
    if (folderName.isEmpty())
        return {};
    const int maxBytes = PreparedFileName::MaxBytes(info.absolutePath());
    const QDateTime written = info.lastModified();

    QStringList bases{m_fileSystemWatcher->BasePath()};
    if (!m_fileSystemWatcher->AdditionalBasePath().isEmpty())
        bases.append(m_fileSystemWatcher->AdditionalBasePath());
    QStringList found;
    for (const QString &base : std::as_const(bases)) {
        const QDir folder(FileSystemHelper::PathCombine(base, folderName));
        const QStringList entries = folder.entryList(QDir::Files);
        for (const QString &entry : entries) {
            if (!IsValidFile(entry) || PreparedFileName::ChoiceOf(name, entry, folderName, maxBytes) == 0)
                continue;
            const QString path = folder.filePath(entry);
            // In place, as it is, since before the print file was written (a
            // file dropped later under the name, or changed since, is
            // another photo); one already prepared and kept is not waiting.
            const auto kept = m_keptSources.constFind(path);
            // A photo whose metadata changed after the print file was last written is skipped, and
            // so is one already kept under a still-matching identity.
            if (QFileInfo(path).metadataChangeTime() > written
                || (kept != m_keptSources.constEnd() && kept->Compare(path) != FileIdentity::Other))
                continue;
            found.append(path);
        }
    }
    return found;
}

// Archives the print file when archiving is on and deletes it otherwise. On success the photo
// release is retired; on failure the print queue sets the file aside. Archiving with no archiver
// counts as a failure.
void LMApplication::releasePrintedLeftover(const QString &prepared)
{
    // Printed in an earlier run, but not archived or deleted then.
    SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
    const ZovEnums::ZovMediaSize size = MediaSizeFromPreparedName(QFileInfo(prepared).fileName());
    const bool released = settings && settings->IsArchiveImages()
                              ? m_imageArchiver && m_imageArchiver->Archive(prepared, size)
                              : FileSystemHelper::DeleteFile(prepared);
    qDebug() << "LMApplication::releasePrintedLeftover printed in an earlier run:" << prepared
             << "released:" << released;
    if (released)
        PhotoRelease::Retire(prepared);
    else if (m_printQueue)
        m_printQueue->SetAsidePrinted(prepared, settings && settings->IsArchiveImages());
}

void LMApplication::requeueLeftoverFiles()
{
    // Owed counts and decided duplex sides are handled first because both can add leftovers, which
    // the empty check must see.
    writeOwedCounts();
    pairDecidedDuplexSides();
    if (m_leftoverFiles.isEmpty() || !m_printQueue || !m_repository)
        return;
    // A pair one of whose sides was removed by hand while it waited: the
    // side left is not printed alone but kept, once, with an event.
    for (auto pair = m_leftoverPairs.begin(); pair != m_leftoverPairs.end();) {
        const QString front = pair.key();
        const QString back = pair.value();
        const bool frontThere = QFileInfo::exists(front);
        const bool backThere = QFileInfo::exists(back);
        if (frontThere && backThere) {
            ++pair;
            continue;
        }
        // The pair is erased here, so its remaining side is reported only once.
        pair = m_leftoverPairs.erase(pair);
        m_leftoverFiles.removeAll(front);
        m_leftoverFiles.removeAll(back);
        if (frontThere)
            keepUnpairedSide(front, QFileInfo(back).fileName());
        else if (backThere)
            keepUnpairedSide(back, QFileInfo(front).fileName());
    }
    // Iterates a copy, since the loop removes entries from m_leftoverFiles.
    const QStringList files = m_leftoverFiles;
    for (const QString &path : files) {
        if (!QFileInfo::exists(path)) {
            m_leftoverFiles.removeAll(path);
            continue;
        }
        // Start-up prints only what was never printed.
        if (PreparedFileRecord::PrintsLeft(path) == 0 && queuedJobsFor(path) == 0) {
            m_leftoverFiles.removeAll(path);
            releasePrintedLeftover(path);
            continue;
        }
        // The back of a pair is queued with its front.
        if (std::find(m_leftoverPairs.cbegin(), m_leftoverPairs.cend(), path) != m_leftoverPairs.cend())
            continue;
        const ZovEnums::ZovMediaSize size = MediaSizeFromPreparedName(QFileInfo(path).fileName());
        if (!hasUsablePrinter(size))
            continue; // waits for a printer that can take it
        const auto pair = m_leftoverPairs.constFind(path);
        if (pair != m_leftoverPairs.cend()) {
            const QString back = pair.value();
            // A pair that is not fully queued stays listed, with both sides, for the next call.
            if (queueOwedPairs(path, back, size) > 0)
                continue;
            m_leftoverPairs.remove(path);
            m_leftoverFiles.removeAll(back);
        } else if (queueOwedPrints(path, size, PatternImagePath(size, QImageReader(path).size())) > 0) {
            continue;
        }
        // Reached only when nothing more is owed, so the file leaves the list while its remaining
        // prints sit in the queue or the hold.
        m_leftoverFiles.removeAll(path);
        qDebug() << "LMApplication::requeueLeftoverFiles prepared file of an earlier run queued again:" << path
                 << "size:" << ZovEnums::ZovMediaSizeToString(size);
    }
}
