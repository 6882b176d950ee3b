#include "CropTask.h"

#include "FileSystemHelper.h"
#include "ImageMagickHelper.h"
#include "ImageOrientation.h"
#include "SizeUtils.h"
#include "VelkImageCommand.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QtDebug>

#include <cmath>

namespace {

// Which part of the upright source is read, and at what size.
struct CropPlan
{
    QRect Region;
    QSize Target;
    // Border branch: the frame image, its hole.
    QString BorderImagePath;
    QRect Hole;
};

QRect innerRect(const QSize &outer, const QSize &aspect)
{
    return SizeUtils::GetInnerRect(DoubleRect(0, 0, outer.width(), outer.height()), DoubleSize(aspect)).toRect();
}

bool makePlan(const CropTaskInput &input, const QSize &S, CropPlan &plan)
{
    QSize P = input.ProductSize;
    const PhotoItemCropHelperWrapper &helper = input.Helper;

    const double pr = double(P.width()) / double(P.height());
    const double ir = double(S.width()) / double(S.height());
    const double irTurned = double(S.height()) / double(S.width());
    const bool needCrop = (std::fabs(pr - ir) >= 0.01 && std::fabs(pr - irTurned) >= 0.01) || helper.ManualCrop;
    qDebug() << "PhotoItem::CropImage Need Crop: " << needCrop;

    const bool horizontal = SizeUtils::IsSizeHorizontal(DoubleSize(S));
    if (helper.Border.IsSet) {
        const BorderFrame &border = helper.Border;
        plan.BorderImagePath = FileSystemHelper::PathCombine(QFileInfo(helper.BorderFolder).absoluteFilePath(),
                                                             border.ImagePath(horizontal));
        plan.Hole = border.ImageHole(horizontal);
        qDebug() << "PhotoItem::CropImage APPLY BORDER" << plan.BorderImagePath;
        qDebug() << "PhotoItem::CropImage Original Image Size" << S;
        qDebug() << "PhotoItem::CropImage Hole Rect" << plan.Hole;
        if (plan.Hole.width() <= 0 || plan.Hole.height() <= 0) {
            qDebug() << "PhotoItem::CropImage border without a hole:" << border.Name;
            return false;
        }
        plan.Region = innerRect(S, plan.Hole.size());
        plan.Target = plan.Hole.size();
        qDebug() << "PhotoItem::CropImage Hole Crop Rect" << plan.Region;
        return true;
    }
    if (helper.Pattern.IsSet) {
        const BorderFrame &pattern = helper.Pattern;
        qDebug() << "PhotoItem::CropImage APPLY PATTERN" << pattern.Name;
        const QSize N = pattern.ImageSize(horizontal);
        qDebug() << "PhotoItem::CropImage APPLY PATTERN IMAGE SIZE" << S;
        qDebug() << "PhotoItem::CropImage APPLY PATTERN MEDIA SIZE" << N;
        if (N.width() <= 0 || N.height() <= 0) {
            qDebug() << "PhotoItem::CropImage pattern without a size:" << pattern.Name;
            return false;
        }
        plan.Region = innerRect(S, N);
        plan.Target = N;
        qDebug() << "PhotoItem::CropImage APPLY PATTERN CROP RECT" << plan.Region;
        qDebug() << "PhotoItem::CropImage APPLY PATTERN NEW CROP RECT" << QRect(QPoint(0, 0), N);
        return true;
    }
    if (needCrop) {
        QRect R = input.CropRect;
        qDebug() << "PhotoItem::CropImage CROP RECT IS NULL " << R.isNull();
        if (R.isNull()) {
            if (!SizeUtils::HaveSameOrientations(DoubleSize(S), DoubleSize(P)))
                P.transpose();
            R = innerRect(S, P);
            qDebug() << "PhotoItem::CropImage IMAGE SIZE" << S;
            qDebug() << "PhotoItem::CropImage MEDIA SIZE" << P;
            qDebug() << "PhotoItem::CropImage CROP RECT" << R;
        } else {
            // A rectangle reaching past the image keeps only its part on it.
            R = R.intersected(QRect(QPoint(0, 0), S));
        }
        plan.Region = R;
        plan.Target = P;
        return true;
    }
    plan.Region = QRect(QPoint(0, 0), S);
    plan.Target = P;
    return true;
}

// The frame's transparent pixels show the photo inside the hole and white
// outside it; opaque pixels stay. The photo's pixels are taken row by row
// and column by column in the order the hole's non-opaque pixels come.
QImage composeBorder(const QImage &frameImage, const QRect &hole, const QImage &photoImage)
{
    QImage frame = frameImage.convertToFormat(QImage::Format_ARGB32);
    const QImage photo = photoImage.convertToFormat(QImage::Format_ARGB32);
    const QRgb white = qRgba(255, 255, 255, 255);
    int photoRow = 0;
    for (int y = 0; y < frame.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        const QRgb *photoLine = photoRow < photo.height()
            ? reinterpret_cast<const QRgb *>(photo.constScanLine(photoRow)) : nullptr;
        bool touched = false;
        int photoColumn = 0;
        for (int x = 0; x < frame.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (hole.contains(x, y)) {
                touched = true;
                if (alpha < 255 && photoLine && photoColumn < photo.width())
                    line[x] = photoLine[photoColumn];
                ++photoColumn;
            } else if (alpha < 255) {
                line[x] = white;
            }
        }
        if (touched)
            ++photoRow;
    }
    return frame;
}

} // namespace

PhotoItemCropResult CropTask::Run(const CropTaskInput &input)
{
    PhotoItemCropResult result;
    const QSize P = input.ProductSize;
    qDebug() << "PhotoItem::CropImage Future";
    qDebug() << "PhotoItem::CropImage Media Size:" << P;
    if (P == QSize(0, 0))
        return result;
    if (P.width() <= 0 || P.height() <= 0) {
        qDebug() << "PhotoItem::CropImage no product size for" << input.SourcePath;
        return result;
    }

    CropPlan plan;
    QImage working;
    QSize S;
    {
        // Reading the source must not overlap printer I/O.
        QMutexLocker locker(input.LoadMutex);
        QImageReader reader(input.SourcePath);
        reader.setDecideFormatFromContent(true);
        reader.setAutoTransform(false);
        const QSize stored = reader.size();
        if (!stored.isValid() || stored.isEmpty()) {
            qDebug() << "PhotoItem::CropImage cannot read" << input.SourcePath << reader.errorString();
            return result;
        }
        int orientation = input.KnownOrientation;
        if (orientation < 0) {
            bool ok = false;
            orientation = ImageMagickHelper::GetExifOrientation(input.SourcePath, ok);
            if (!ok)
                orientation = 0;
        }
        qDebug() << "PhotoItem::CropImage Got Exif orientation" << orientation;
        S = ImageOrientation::UprightSize(stored, orientation);
        if (!makePlan(input, S, plan))
            return result;
        if (plan.Region.isEmpty() || plan.Target.isEmpty()) {
            qDebug() << "PhotoItem::CropImage nothing to print of" << input.SourcePath << plan.Region;
            return result;
        }

        // Only the part of the source that is printed is decoded, at about
        // the size it is printed at.
        const QRect storedRegion = ImageOrientation::UprightRectToStored(plan.Region, stored, orientation);
        const QSize storedTarget = ImageOrientation::StoredSize(plan.Target, orientation);
        if (storedRegion != QRect(QPoint(0, 0), stored))
            reader.setClipRect(storedRegion);
        if (storedTarget != storedRegion.size())
            reader.setScaledSize(storedTarget);
        reader.setQuality(100);
        QImage image = reader.read();
        if (image.isNull()) {
            qDebug() << "PhotoItem::CropImage cannot read" << input.SourcePath << reader.errorString();
            return result;
        }
        if (image.size() != storedTarget)
            image = image.scaled(storedTarget, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        working = ImageOrientation::ToUpright(image, orientation);
    }

    if (!plan.BorderImagePath.isEmpty()) {
        const QImage frame(plan.BorderImagePath);
        qDebug() << "PhotoItem::CropImage Border Image Size" << frame.size();
        qDebug() << "PhotoItem::CropImage croppedImageHole size" << working.size();
        if (frame.isNull()) {
            qDebug() << "PhotoItem::CropImage cannot read the border image" << plan.BorderImagePath;
            return result;
        }
        working = composeBorder(frame, plan.Hole, working);
    }
    const QSize size = working.size();

    QElapsedTimer timer;
    timer.start();
    if (input.Colors.UseAutoCorrection) {
        VelkImageCommand velk;
        velk.ApplyToImage(working);
    }
    bool ok = false;
    ImageMagickHelper::ApplyColorCorrection(working, input.OutputPath, input.Colors, ok);
    qDebug() << "PhotoItem::CropImage TIME TO APPLY COLOR CORRECTION" << timer.elapsed() / 1000.0;

    result.Success = ok;
    result.Size = size;
    return result;
}
