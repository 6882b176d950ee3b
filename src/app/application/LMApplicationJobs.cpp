// From a prepared print file to queued print jobs: the crop results, the
// multicut hold, the job preparation with its printer, finish, colour
// profile and duplex side, and the printer choice.

#include "LMApplication.h"

#include "BorderModel.h"
#include "DoubleSize.h"
#include "FileSystemHelper.h"
#include "IZovManager.h"
#include "LMRepository.h"
#include "Mapper.h"
#include "MediaSizeTimer.h"
#include "PrintersColorProfile.h"
#include "SettingsModel.h"
#include "SizeUtils.h"
#include "ZovImageCropper.h"
#include "ZovPrintJob.h"
#include "ZovPrintQueue.h"
#include "ZovPrinter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

void LMApplication::onCropFinished(ZovCropResult result)
{
    const QString fileName = FileSystemHelper::GetFileNameFromPath(result.SourceFilePath);
    qDebug() << "LMApplication::onCropFinished " << fileName;
    // From here on the prepared file, if any, holds the name itself.
    ReleaseQueueTarget(result.CroppedFilePath);

    // The source goes only once its prepared file is really there.
    const QFileInfo prepared(result.CroppedFilePath);
    const bool written = result.Success && prepared.isFile() && prepared.size() > 0;
    if (!written) {
        qDebug() << "LMApplication::onCropFinished Cropping Error: " << fileName;
        qDebug() << "LMApplication::onCropFinished Cropping Error - InputPath: " << result.SourceFilePath;
        qDebug() << "LMApplication::onCropFinished Cropping Error - OutputPath: " << result.CroppedFilePath;
        // Whatever a failed crop left under its target is no print file.
        if (!result.CroppedFilePath.isEmpty() && QFileInfo::exists(result.CroppedFilePath))
            FileSystemHelper::DeleteFile(result.CroppedFilePath);
        const QFileInfo source(result.SourceFilePath);
        if (source.exists())
            m_refusedFiles.insert(result.SourceFilePath, qMakePair(source.size(), source.lastModified()));
        qWarning().noquote() << QStringLiteral("EVTREG_ ")
                                    + tr("The file %1 could not be prepared for printing; it stays in its folder")
                                          .arg(fileName);
        return;
    }
    qDebug() << "LMApplication::onCropFinished File Cropped: " << fileName;

    const ZovEnums::ZovMediaSize size = result.Media;
    const QString pattern = PatternImagePath(size, result.Size);

    FileSystemHelper::DeleteFile(result.SourceFilePath);

    SettingsModel *settings = m_repository->GetSettings();
    // Fewer than one copy would drop the only copy left of the image.
    const int copies = qMax(1, settings->PrintsQuantity());
    int queued = 0;
    for (int i = 0; i < copies; ++i) {
        ZovPrintJob *job = PrepareJob(size, result.CroppedFilePath, pattern);
        if (!job)
            continue;
        queuePreparedJob(job, size);
        ++queued;
    }
    // No printer took it: the prepared file, now the only copy, waits for
    // the next printer that can (as a file left from an earlier run would).
    if (queued == 0 && !m_leftoverFiles.contains(result.CroppedFilePath)) {
        qDebug() << "LMApplication::onCropFinished no printer took the prepared file, kept for later:"
                 << result.CroppedFilePath;
        m_leftoverFiles.append(result.CroppedFilePath);
    }
}

QString LMApplication::PatternImagePath(ZovEnums::ZovMediaSize size, const QSize &imageSize) const
{
    BorderModel *pattern = m_repository ? m_repository->GetEnabledPartialMattePattern(size) : nullptr;
    if (!pattern)
        return QString();
    const bool horizontal = SizeUtils::IsSizeHorizontal(DoubleSize(imageSize));
    return FileSystemHelper::PathCombine(m_repository->GetBorderCompletePath(size, pattern->Name()),
                                         horizontal ? pattern->HorizontalImagePath()
                                                    : pattern->VerticalImagePath());
}

void LMApplication::queuePreparedJob(ZovPrintJob *job, ZovEnums::ZovMediaSize size)
{
    if (MediaSizeTimer *timer = findMediaSizeTimer(size)) {
        qDebug() << "LMApplication::onCropFinished TIMER FOUND";
        timer->Start(m_repository->GetSettings()->MultiCutSecsTimeout() * 1000);
        m_heldJobs[size].append(job);
        m_printQueue->RegisterJobsForPrinter(job->PrinterSerialNumber(), 1);
        return;
    }
    qDebug() << "LMApplication::onCropFinished TIMER NOT FOUND";
    qDebug() << "LMApplication::onCropFinished ICC" << job->IccProfile();
    QueueJob(job);
}

int LMApplication::QueueJob(ZovPrintJob *job)
{
    const ZovEnums::ZovMediaSize media = job->Media();
    int queued = 0;
    if (media == ZovEnums::CSP_8x4x2 || media == ZovEnums::CSP_8x4x3) {
        job->SetMedia(ZovEnums::CSP_8x4);
        const int copies = media == ZovEnums::CSP_8x4x2 ? 1 : 2;
        for (int i = 0; i < copies; ++i) {
            ZovPrintJob *copy = job->Duplicate();
            m_printQueue->AddJob(copy);
            m_printQueue->RegisterJobsForPrinter(copy->PrinterSerialNumber(), 1);
            ++queued;
        }
    }
    m_printQueue->AddJob(job);
    m_printQueue->RegisterJobsForPrinter(job->PrinterSerialNumber(), 1);
    return queued + 1;
}

void LMApplication::onMediaSizeTimer(int mediaSize)
{
    const auto size = static_cast<ZovEnums::ZovMediaSize>(mediaSize);
    qDebug() << "LMApplication::onMediaSizeTimer " << ZovEnums::ZovMediaSizeToString(size);
    const QList<ZovPrintJob *> jobs = m_heldJobs.take(size);
    if (!jobs.isEmpty())
        m_printQueue->AddJobs(jobs);
    if (MediaSizeTimer *timer = findMediaSizeTimer(size))
        timer->Stop();
}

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

    const QString icc = getColorProfilePath(printer->Model(), printer->IsPP(), printer->IsPD(), printer->IsMM());

    // The size the printer is sent (single-sided size, model remaps).
    const ZovEnums::ZovMediaSize media = printer->GetJobMedia(size);
    bool isDuplex = false;
    bool isFront = true;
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
    auto *job = new ZovPrintJob(ZovPrintJob::NewId(), this);
    job->SetPrinterModel(model);
    job->SetPrinterSerialNumber(printer->SerialNumber());
    job->SetMedia(media);
    job->SetOriginalMedia(size);
    job->SetIsDemo(false);
    job->SetIsDuplex(isDuplex);
    job->SetIsFront(isFront);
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

QString LMApplication::getColorProfilePath(ZovEnums::ZovDeviceIDs model, bool isPP, bool isPD, bool isMM)
{
    SettingsModel *settings = m_repository->GetSettings();
    if (!settings->IsUseIcm())
        return QString();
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
    int jobs = 0;
    int imagesPerPrint = 0; // 0: no rule for the size
    float coefficient = 0.0f;
    bool whole = false;
};

Load loadOf(ZovPrintQueue *queue, const ZovPrinter *printer, ZovEnums::ZovMediaSize size)
{
    Load load;
    load.jobs = queue ? queue->GetNumberOfJobsForPrinter(printer->SerialNumber(), size, printer->InstalledMedia())
                      : 0;
    const QList<ZovMediaSizePrintRule> rules = printer->GetMeidaSizePrintRules(false);
    for (const ZovMediaSizePrintRule &rule : rules) {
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
    QList<ZovPrinter *> peers;
    for (int i = 1; i < candidates.size(); ++i) {
        if (candidates[i]->Model() == head->Model() && candidates[i]->InstalledMedia() == head->InstalledMedia())
            peers.append(candidates[i]);
    }
    if (peers.isEmpty())
        return head;
    qDebug() << "LMApplication::GetCandidatePrinter MORE THAN ONE CANDIDATE PRINTER" << peers.size();

    const Load headLoad = loadOf(m_printQueue, head, size);
    qDebug() << "LMApplication::GetCandidatePrinter jobsCounterCandidate" << headLoad.jobs;
    qDebug() << "LMApplication::GetCandidatePrinter printRuleNoOfImagesCandidate" << headLoad.imagesPerPrint;
    qDebug() << "LMApplication::GetCandidatePrinter coefficientCandidate" << headLoad.coefficient;
    if (!headLoad.whole)
        return head;

    ZovPrinter *best = head;
    float bestCoefficient = headLoad.coefficient;
    for (ZovPrinter *peer : peers) {
        const Load load = loadOf(m_printQueue, peer, size);
        qDebug() << "LMApplication::GetCandidatePrinter jobsCounter" << load.jobs;
        qDebug() << "LMApplication::GetCandidatePrinter printRuleNoOfImages" << load.imagesPerPrint;
        qDebug() << "LMApplication::GetCandidatePrinter coefficient" << load.coefficient;
        if (!load.whole)
            return peer;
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
    if (!fileName.endsWith(QLatin1String(".jpg")))
        return ZovEnums::Null;
    const QString stem = fileName.left(fileName.size() - 4);
    ZovEnums::ZovMediaSize best = ZovEnums::Null;
    int bestLength = 0;
    for (const auto *names : {&ZovEnums::m_mediaSizeToInchStr, &ZovEnums::m_mediaSizeToCmStr}) {
        for (auto it = names->constBegin(); it != names->constEnd(); ++it) {
            const QString suffix = QLatin1Char('_') + it.value();
            if (stem.size() > suffix.size() && stem.endsWith(suffix) && suffix.size() > bestLength) {
                best = it.key();
                bestLength = suffix.size();
            }
        }
    }
    return best;
}

void LMApplication::collectLeftoverFiles()
{
    const QDir queue(GetQueueFolderPath());
    const QStringList files = queue.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : files) {
        const QString path = queue.filePath(name);
        if (MediaSizeFromPreparedName(name) == ZovEnums::Null) {
            qDebug() << "LMApplication::collectLeftoverFiles no print size in the name, left in place:" << path;
            continue;
        }
        if (!m_leftoverFiles.contains(path))
            m_leftoverFiles.append(path);
    }
}

void LMApplication::requeueLeftoverFiles()
{
    if (m_leftoverFiles.isEmpty() || !m_printQueue || !m_repository)
        return;
    const QStringList files = m_leftoverFiles;
    for (const QString &path : files) {
        if (!QFileInfo::exists(path)) {
            m_leftoverFiles.removeAll(path);
            continue;
        }
        const ZovEnums::ZovMediaSize size = MediaSizeFromPreparedName(QFileInfo(path).fileName());
        if (!hasUsablePrinter(size))
            continue; // waits for a printer that can take it
        ZovPrintJob *job = PrepareJob(size, path, PatternImagePath(size, QImageReader(path).size()));
        if (!job)
            continue;
        m_leftoverFiles.removeAll(path);
        qDebug() << "LMApplication::requeueLeftoverFiles prepared file of an earlier run queued again:" << path
                 << "size:" << ZovEnums::ZovMediaSizeToString(size);
        queuePreparedJob(job, size);
    }
}
