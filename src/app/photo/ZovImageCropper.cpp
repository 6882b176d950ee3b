#include "ZovImageCropper.h"

#include "BorderModel.h"
#include "ColorCorrections.h"
#include "FileSystemHelper.h"
#include "LMRepository.h"
#include "PhotoItem.h"
#include "Product.h"

#include <QThread>
#include <QtDebug>

ZovImageCropper::ZovImageCropper(LMRepository *repository, QObject *parent)
    : QObject(parent)
    , m_repository(repository)
    , m_timer(new QTimer(this))
{
    qRegisterMetaType<ZovCropResult>();
    m_maxParallel = qMax(1, QThread::idealThreadCount());
    connect(m_timer, &QTimer::timeout, this, &ZovImageCropper::processImages);
}

ZovImageCropper::~ZovImageCropper()
{
    // Items not yet reported still belong to the queue. A crop task still
    // running finishes on its own copies and puts its print file, record
    // and source in order itself; its result is dropped.
    for (const ZovCropItem &item : std::as_const(m_waiting))
        delete item.Photo;
    for (const ZovCropItem &item : std::as_const(m_running))
        delete item.Photo;
}

bool ZovImageCropper::AddImage(const QString &source, const QString &target, ZovEnums::ZovMediaSize size,
                               const QString &folder)
{
    Q_UNUSED(folder);
    // A repeated path is refused before its photo item is made.
    if (m_acceptedNames.contains(source))
        return false;

    PhotoItem *photo = new PhotoItem(source, false, nullptr);
    photo->SetProduct(Product(ZovEnums::ZovMediaSizeToQSize(size)));
    LMRepository *repository = m_repository;
    BorderModel *border = repository ? repository->GetEnabledStandardBorder(size) : nullptr;
    BorderModel *pattern = repository ? repository->GetEnabledPartialMattePattern(size) : nullptr;
    photo->SetBorder(border);
    photo->SetPattern(pattern);

    ++m_counter;
    qDebug() << "ZovImageCropper::AddImage Counter: " << m_counter;
    m_acceptedNames.append(photo->GetOriginalFileName());

    ZovCropItem item;
    item.Photo = photo;
    item.CroppedFilePath = target;
    item.Media = size;
    if (border)
        item.BorderFolder = repository->GetBorderCompletePath(size, border->Name());
    m_waiting.enqueue(item);

    if (!m_timer->isActive())
        m_timer->start(m_tickInterval);
    startFreeCrops();
    return true;
}

QStringList ZovImageCropper::GetPendingTargets() const
{
    QStringList targets;
    for (const ZovCropItem &item : m_waiting)
        targets.append(item.CroppedFilePath);
    for (const ZovCropItem &item : m_running)
        targets.append(item.CroppedFilePath);
    return targets;
}

bool ZovImageCropper::IsTargetPending(const QString &target) const
{
    return GetPendingTargets().contains(target);
}

void ZovImageCropper::processImages()
{
    qDebug() << "ZovImageCropper::processImages Queue count: " << m_waiting.size();
    startFreeCrops();
}

void ZovImageCropper::SetMaxParallelCrops(int count)
{
    m_maxParallel = qMax(0, count);
    startFreeCrops();
}

void ZovImageCropper::startFreeCrops()
{
    while (!m_waiting.isEmpty() && m_running.size() - m_finished.size() < m_maxParallel) {
        const ZovCropItem item = m_waiting.dequeue();
        m_running.append(item);
        connect(item.Photo, &PhotoItem::imageCropped, this, &ZovImageCropper::onCropFinished);
        // The corrections as they are when the crop starts.
        SettingsModel *settings = m_repository ? m_repository->GetSettings() : nullptr;
        if (settings)
            item.Photo->SetColorCorrections(ColorCorrections::FromSettings(*settings));
        item.Photo->SetPrintsOwed(m_printsOwed ? m_printsOwed(item.Media) : 0);
        item.Photo->CropImage(item.CroppedFilePath, item.BorderFolder);
    }
}

void ZovImageCropper::onCropFinished(bool success, QString filePath, QSize size)
{
    ZovCropResult result;
    result.Success = success;
    result.SourceFilePath = filePath;
    result.Size = size;

    // The reporting item is the sender; its file name identifies it too.
    int index = -1;
    for (int i = 0; i < m_running.size(); ++i) {
        if (m_running.at(i).Photo == sender()) {
            index = i;
            break;
        }
    }
    for (int i = 0; index < 0 && i < m_running.size(); ++i) {
        if (!m_finished.contains(m_running.at(i).Photo) && m_running.at(i).Photo->GetOriginalFileName() == filePath)
            index = i;
    }
    if (index < 0) {
        qDebug() << "ZovImageCropper::onCropFinished unknown crop" << filePath;
        return;
    }
    const ZovCropItem &item = m_running.at(index);
    result.Media = item.Media;
    result.CroppedFilePath = item.CroppedFilePath;
    result.Why = item.Photo->LastCropResult().Why;
    result.SourceIdentity = item.Photo->LastCropResult().SourceIdentity;
    result.SourceFate = item.Photo->LastCropResult().SourceFate;
    m_finished.insert(item.Photo, result);

    // A worker is free: the next crop starts before the results go out.
    startFreeCrops();
    reportFinished();
}

void ZovImageCropper::reportFinished()
{
    while (!m_running.isEmpty() && m_finished.contains(m_running.first().Photo)) {
        const ZovCropItem item = m_running.takeFirst();
        const ZovCropResult result = m_finished.take(item.Photo);
        item.Photo->deleteLater();
        qDebug() << "ZovImageCropper::onCropFinished " << FileSystemHelper::GetFileNameFromPath(result.SourceFilePath);
        if (m_running.isEmpty() && m_waiting.isEmpty()) {
            m_timer->stop();
            m_acceptedNames.clear();
            qDebug() << "ZovImageCropper::onCropFinished Clearing List";
        }
        emit cropFinished(result);
    }
}
