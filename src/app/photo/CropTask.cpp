#include "CropTask.h"

#include "FileIdentity.h"
#include "FileSystemHelper.h"
#include "ImageFileCheck.h"
#include "ImageMagickHelper.h"
#include "ImageOrientation.h"
#include "PreparedFileRecord.h"
#include "SizeUtils.h"
#include "ToolFiles.h"
#include "VelkImageCommand.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QUuid>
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

namespace {

// The largest reduction the JPEG decoder can apply (1/8, 1/4, 1/2) that
// still leaves the region at least as large as the target.
int jpegReduction(const QSize &region, const QSize &target)
{
    for (int d : {8, 4, 2}) {
        if (region.width() >= target.width() * d && region.height() >= target.height() * d)
            return d;
    }
    return 1;
}

// The region grown outwards to multiples of d (the decoder reduces only a
// clip aligned so), kept inside the image.
QRect alignedClip(const QRect &region, const QSize &image, int d)
{
    int x0 = region.left() / d * d;
    int y0 = region.top() / d * d;
    int x1 = qMin(image.width(), (region.x() + region.width() + d - 1) / d * d);
    int y1 = qMin(image.height(), (region.y() + region.height() + d - 1) / d * d);
    x1 = x0 + (x1 - x0) / d * d;
    y1 = y0 + (y1 - y0) / d * d;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace

qint64 CropTask::DecodeLimitBytes()
{
    return qint64(QImageReader::allocationLimit()) * 1024 * 1024;
}

const QString CropTask::s_partialPrefix = QStringLiteral(".partial-");

QString CropTask::PartialPath(const QString &outputPath)
{
    // A short name of its own, whatever the length of the print file's; it
    // keeps the suffix, so the tools write the print file's format.
    const QFileInfo output(outputPath);
    return output.absolutePath() + QLatin1Char('/') + s_partialPrefix
           + QUuid::createUuid().toString(QUuid::WithoutBraces) + ToolFiles::PlainSuffix(outputPath);
}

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
    if (!FileSystemHelper::NameFits(input.OutputPath)) {
        qDebug() << "PhotoItem::CropImage the print file's name is too long for the file system:" << input.OutputPath;
        result.Why = ZovCropResult::NameTooLong;
        return result;
    }

    CropPlan plan;
    QImage working;
    QSize S;
    {
        // The bytes are read once (no lock: reading and decoding never wait
        // for printer I/O); the file's identity before and after
        // tells whether they are one version of it.
        const FileIdentity before = FileIdentity::Of(input.SourcePath);
        QFile file(input.SourcePath);
        if (!before.IsValid() || !file.open(QIODevice::ReadOnly)) {
            qDebug() << "PhotoItem::CropImage cannot open" << input.SourcePath;
            result.Why = QFileInfo(input.SourcePath).isFile() ? ZovCropResult::Changing : ZovCropResult::NotAnImage;
            return result;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        result.SourceIdentity = FileIdentity::Of(input.SourcePath);
        if (result.SourceIdentity != before || bytes.size() != before.size) {
            qDebug() << "PhotoItem::CropImage changed while read" << input.SourcePath;
            result.Why = ZovCropResult::Changing;
            return result;
        }
        // The content read, so that the photo is known again where device
        // and inode numbers change (a disk or a share mounted again).
        result.SourceIdentity.digest = FileIdentity::DigestOf(bytes);
        const ImageFileCheck::Verdict verdict = ImageFileCheck::Check(bytes);
        switch (verdict) {
        case ImageFileCheck::Empty:
            result.Why = ZovCropResult::EmptyFile;
            return result;
        case ImageFileCheck::Incomplete:
            qDebug() << "PhotoItem::CropImage not whole yet" << input.SourcePath;
            result.Why = ZovCropResult::Incomplete;
            return result;
        case ImageFileCheck::Damaged:
            result.Why = ZovCropResult::Damaged;
            return result;
        default:
            break;
        }

        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        const QByteArray format = QImageReader::imageFormat(&buffer);
        if (format.isEmpty()) {
            qDebug() << "PhotoItem::CropImage no image format known for" << input.SourcePath;
            result.Why = ImageFileCheck::FormatOf(bytes) == ImageFileCheck::Unknown ? ZovCropResult::NotAnImage
                                                                                     : ZovCropResult::UnsupportedFormat;
            return result;
        }
        QImageReader reader(&buffer, format);
        reader.setAutoTransform(false);
        const QSize stored = reader.size();
        if (!stored.isValid() || stored.isEmpty()) {
            qDebug() << "PhotoItem::CropImage cannot read" << input.SourcePath << reader.errorString();
            result.Why = verdict == ImageFileCheck::Undecided ? ZovCropResult::Incomplete : ZovCropResult::Damaged;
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
        CropTaskInput oriented = input;
        if (input.KnownOrientation < 0
            && !SizeUtils::HaveSameOrientations(DoubleSize(S), DoubleSize(oriented.ProductSize)))
            oriented.ProductSize.transpose();
        if (!makePlan(oriented, S, plan))
            return result;
        if (plan.Region.isEmpty() || plan.Target.isEmpty()) {
            qDebug() << "PhotoItem::CropImage nothing to print of" << input.SourcePath << plan.Region;
            return result;
        }

        // Only the part of the source that is printed is decoded. A JPEG is
        // reduced by its decoder as far as the print allows, on a clip
        // aligned so that the decoder can; the exact part is cut and scaled
        // from that.
        const QRect storedRegion = ImageOrientation::UprightRectToStored(plan.Region, stored, orientation);
        const QSize storedTarget = ImageOrientation::StoredSize(plan.Target, orientation);
        const bool jpeg = format == "jpeg" || format == "jpg";
        const int d = jpeg ? jpegReduction(storedRegion.size(), storedTarget) : 1;
        const QRect clip = jpeg ? alignedClip(storedRegion, stored, d) : storedRegion;
        const QSize decoded = jpeg ? clip.size() / d : stored;
        const int bytesPerPixel = reader.imageFormat() == QImage::Format_RGBA64 ? 8 : 4;
        if (qint64(decoded.width()) * decoded.height() * bytesPerPixel > DecodeLimitBytes()) {
            qDebug() << "PhotoItem::CropImage too large to decode:" << input.SourcePath << stored << decoded;
            result.Why = ZovCropResult::TooLarge;
            return result;
        }
        QRect cut = storedRegion;
        if (jpeg) {
            if (clip != QRect(QPoint(0, 0), stored))
                reader.setClipRect(clip);
            if (d > 1)
                reader.setScaledSize(decoded);
            cut = QRect((storedRegion.x() - clip.x()) / d, (storedRegion.y() - clip.y()) / d,
                        storedRegion.width() / d, storedRegion.height() / d)
                      .intersected(QRect(QPoint(0, 0), decoded));
        }
        reader.setQuality(100);
        QImage image = reader.read();
        if (image.isNull()) {
            qDebug() << "PhotoItem::CropImage cannot read" << input.SourcePath << reader.errorString();
            result.Why = verdict == ImageFileCheck::Undecided ? ZovCropResult::Incomplete : ZovCropResult::Damaged;
            return result;
        }
        if (cut != QRect(QPoint(0, 0), image.size()))
            image = image.copy(cut);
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
    // The print file appears under its name only when it is whole and on
    // the disk: it is written under a hidden temporary name beside it.
    const QString partial = PartialPath(input.OutputPath);
    bool ok = false;
    ImageMagickHelper::ApplyColorCorrection(working, partial, input.Colors, ok);
    qDebug() << "PhotoItem::CropImage TIME TO APPLY COLOR CORRECTION" << timer.elapsed() / 1000.0;
    // The caller reserved the name (no prepared file is ever replaced by
    // another's); a file already there is the caller's to replace. With
    // prints owed, the record goes first and the source, if released, last.
    const PreparedFileRecord::Source source = input.ReleasesSource
                                                  ? PreparedFileRecord::Source{input.SourcePath, result.SourceIdentity}
                                                  : PreparedFileRecord::Source();
    if (ok && !PreparedFileRecord::Commit(partial, input.OutputPath, input.PrintsOwed, source, &result.SourceFate)) {
        qDebug() << "PhotoItem::CropImage cannot put the print file in place" << input.OutputPath;
        ok = false;
    }
    if (!ok) {
        QFile::remove(partial);
        result.Why = ZovCropResult::WriteFailed;
    }

    result.Success = ok;
    result.Size = size;
    return result;
}
