/*
 * Holds one source image's print settings and runs its two background tasks on the global pool.
 * The thumbnail task (loadThumbnail) returns a result that onThumbnailLoaded copies into the
 * members before re-applying the product, so the crop rectangle is set against the upright size.
 * The crop task (CropTask::Run) receives a CropTaskInput copied by value; onImageCropped stores
 * its result and signals. Sizes and rectangles are kept upright by the EXIF orientation that
 * ImageMagickHelper reads. That orientation is passed on as final only when the tool answered;
 * otherwise the crop task gets -1.
 */
#include "PhotoItem.h"

#include "BorderModel.h"
#include "CropTask.h"
#include "ImageMagickHelper.h"
#include "ImageOrientation.h"
#include "SizeUtils.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent>
#include <QtDebug>

PhotoItem::PhotoItem(const QString &file, bool loadThumbnail, QObject *parent)
    : QObject(parent)
    , m_sourcePath(file)
{
    if (loadThumbnail) {
        // Only items that load a thumbnail ever set m_loaded. Without it, SetProduct stores the
        // product but never sets the crop rectangle.
        connect(&m_thumbnailWatcher, &QFutureWatcher<PhotoItemLoadResult>::finished, this,
                &PhotoItem::onThumbnailLoaded);
        qDebug() << "PhotoItem::PhotoItem file exists:" << QFileInfo::exists(file);
        m_thumbnailWatcher.setFuture(QtConcurrent::run(&PhotoItem::loadThumbnail, QString(file)));
        return;
    }
    // The EXIF orientation is read by the crop task on its worker: nothing
    // here waits for a child program or the printer mutex.
}

PhotoItem::PhotoItem(const QString &file, QObject *parent)
    : PhotoItem(file, true, parent)
{
}

PhotoItem::~PhotoItem()
{
    qDebug() << "PhotoItem::~PhotoItem";
}

PhotoItemLoadResult PhotoItem::loadThumbnail(const QString &file)
{
    PhotoItemLoadResult result;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    // Pixels come back as stored; they are turned upright below by the orientation ImageMagick
    // reads.
    reader.setAutoTransform(false);
    QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        // The image is decoded at a reduced size. For example, a 4000 by 3000 source asks for 800
        // by 600. The box is square, so the turn done later still fits it.
        const QSize scaled =
            SizeUtils::GetInnerSize(DoubleSize(size), DoubleSize(s_thumbnailBox, s_thumbnailBox)).toQSize();
        if (!scaled.isEmpty())
            reader.setScaledSize(scaled);
    }
    QImage thumbnail = reader.read();

    bool ok = false;
    bool answered = false;
    const int orientation = ImageMagickHelper::GetExifOrientation(file, ok, &answered);
    // A file without the tag gives ok false but answered true. The thumbnail and size then stay as
    // stored and the orientation is unknown, yet it is marked read so the crop task does not ask
    // again.
    if (ok) {
        thumbnail = ImageOrientation::ToUpright(thumbnail, orientation);
        size = ImageOrientation::UprightSize(size, orientation);
    }
    qDebug() << "PhotoItem::loadThumbnail" << QFileInfo(file).fileName() << "valid:" << !thumbnail.isNull();

    result.Thumbnail = thumbnail;
    result.OriginalSize = size;
    result.Orientation = ok ? orientation : int(ExifOrientationUnknown);
    result.OrientationRead = answered;
    return result;
}

void PhotoItem::onThumbnailLoaded()
{
    const PhotoItemLoadResult result = m_thumbnailWatcher.result();
    m_thumbnail = result.Thumbnail;
    m_originalSize = result.OriginalSize;
    m_orientation = result.Orientation;
    m_orientationRead = result.OrientationRead;
    m_loaded = true;
    // Re-applied now that the orientation and upright size are known, so the product is turned to
    // match and the crop rectangle is set.
    SetProduct(m_product);
    emit thumbnailLoaded();
}

void PhotoItem::SetCropRect(const QRect &rect)
{
    m_cropRect = rect;
    emit cropRectChanged(rect);
}

void PhotoItem::SetProduct(const Product &product)
{
    // A default Product holds -1 by -1, which equals QSize(), so nothing is stored until a real
    // product arrives.
    if (product.GetSize() == QSize())
        return;
    QImageReader reader(m_sourcePath);
    reader.setDecideFormatFromContent(true);
    // Only the header is read for the size. An orientation outside 5 to 8, such as unknown before
    // the thumbnail loads, leaves it as stored.
    const QSize imageSize = ImageOrientation::UprightSize(reader.size(), m_orientation);

    QSize productSize = product.GetSize();
    // For example, an 1800 by 1200 product for a 3000 by 4000 upright image becomes 1200 by 1800.
    if (!SizeUtils::HaveSameOrientations(DoubleSize(imageSize), DoubleSize(productSize)))
        productSize.transpose();
    m_product = Product(productSize);
    qDebug() << "PhotoItem::SetProduct IS LOADED " << m_loaded;

    if (m_loaded) {
        const DoubleRect whole(0, 0, m_originalSize.width(), m_originalSize.height());
        SetCropRect(SizeUtils::GetInnerRect(whole, DoubleSize(productSize)).toRect());
    }
}

void PhotoItem::SetBorder(BorderModel *border)
{
    m_border = border;
}

void PhotoItem::SetPattern(BorderModel *pattern)
{
    m_pattern = pattern;
}

void PhotoItem::SetIsManualCropped(bool manual)
{
    m_manualCrop = manual;
}

void PhotoItem::SetOrientation(const ExifOrientation &orientation)
{
    m_orientation = orientation;
}

void PhotoItem::SetColorCorrections(const ColorCorrections &corrections)
{
    m_colorCorrections = corrections;
}

int PhotoItem::getRotation(const QString &file)
{
    bool ok = false;
    switch (ImageMagickHelper::GetExifOrientation(file, ok)) {
    case ExifOrientationBottomRight:
        return 180;
    case ExifOrientationRightTop:
        return 90;
    case ExifOrientationLeftBottom:
        return 270;
    default:
        return 0;
    }
}

void PhotoItem::CropImage(const QString &outputPath, QString borderFolder)
{
    // UniqueConnection keeps repeated crops from connecting the slot twice, which would report
    // each result twice.
    connect(&m_cropWatcher, &QFutureWatcher<PhotoItemCropResult>::finished, this, &PhotoItem::onImageCropped,
            Qt::UniqueConnection);

    CropTaskInput input;
    input.SourcePath = m_sourcePath;
    input.OutputPath = outputPath;
    input.ProductSize = m_product.GetSize();
    input.CropRect = m_cropRect;
    input.Helper.BorderFolder = borderFolder;
    // The border records are copied into value frames here, on the owning thread, so the worker
    // never touches the QPointer-held models.
    input.Helper.Border = BorderFrame::FromModel(m_border);
    input.Helper.Pattern = BorderFrame::FromModel(m_pattern);
    input.Helper.ManualCrop = m_manualCrop;
    input.Colors = m_colorCorrections ? *m_colorCorrections : ColorCorrections();
    // -1 makes the crop task read the orientation itself. An answered read passes its value,
    // unknown included.
    input.KnownOrientation = m_orientationRead ? m_orientation : -1;
    input.PrintsOwed = m_printsOwed;
    input.ReleasesSource = m_releasesSource;

    // Setting a new future makes the watcher stop following the previous one, so only the latest
    // crop reports.
    m_cropWatcher.setFuture(QtConcurrent::run(&CropTask::Run, input));
}

void PhotoItem::onImageCropped()
{
    const PhotoItemCropResult result = m_cropWatcher.result();
    // Stored before the signal, so receivers can ask LastCropResult why the crop failed.
    m_lastCropResult = result;
    emit imageCropped(result.Success, m_sourcePath, result.Size);
}
