#pragma once

#include "BorderModel.h"
#include "ColorCorrections.h"
#include "ExifTags.h"
#include "PhotoItemRecords.h"
#include "Product.h"

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// One source image on its way to a print file: its print product, its EXIF
// orientation, an optional thumbnail, the crop rectangle, the border frame
// and partial-matte pattern of the print size, and the asynchronous crop
// (CropTask) that writes the finished print file.
//
// All members are used on the thread that owns the item (the GUI thread);
// the thumbnail and crop tasks run on the global thread pool on copies and
// report back through future watchers.
class PhotoItem : public QObject
{
    Q_OBJECT

public:
    // With loadThumbnail the thumbnail task starts at once (it reads the
    // EXIF orientation); without, the crop task reads it on its worker.
    PhotoItem(const QString &file, bool loadThumbnail, QObject *parent = nullptr);
    explicit PhotoItem(const QString &file, QObject *parent = nullptr);
    ~PhotoItem() override;

    QString GetOriginalFileName() const { return m_sourcePath; }
    // Upright pixel size of the source; invalid until the thumbnail loaded.
    QSize GetOriginalSize() const { return m_originalSize; }
    QImage GetThumbnail() const { return m_thumbnail; }
    QRect GetCropRect() const { return m_cropRect; }
    bool IsLoaded() const { return m_loaded; }
    Product GetProduct() const { return m_product; }
    BorderModel *GetBorder() const { return m_border; }
    BorderModel *GetPattern() const { return m_pattern; }
    int Orientation() const { return m_orientation; }
    bool IsManualCropped() const { return m_manualCrop; }

    // Stores the rectangle and always emits cropRectChanged.
    void SetCropRect(const QRect &rect);
    // Stores the product turned to the image's orientation (an invalid
    // product is ignored); once the thumbnail has loaded, the crop
    // rectangle becomes the centred largest part of the product's ratio.
    void SetProduct(const Product &product);
    // Null for none. The records stay the repository's; a crop copies them
    // when it starts.
    void SetBorder(BorderModel *border);
    void SetPattern(BorderModel *pattern);
    void SetIsManualCropped(bool manual);
    void SetOrientation(const ExifOrientation &orientation);

    // Colour values for the crops of this item: whoever starts a crop sets
    // the settings' values as they are then. Without them, the defaults of
    // ColorCorrections.
    void SetColorCorrections(const ColorCorrections &corrections);
    // What a crop with prints owed does with its source.
    enum SourceAfterCrop {
        ReleaseSource, // named in the record, deleted once the print file is in place (watch folders)
        KeepSource,    // not named, never touched (printing by hand)
    };
    // Prints the print file of the next crop owes: the crop writes them in
    // its record before the print file takes its name. 0 (the default): no
    // record, the source stays.
    void SetPrintsOwed(int prints, SourceAfterCrop source = ReleaseSource)
    {
        m_printsOwed = prints;
        m_releasesSource = source == ReleaseSource;
    }

    // Starts the crop task; its result arrives as imageCropped. A crop
    // started again while one runs replaces it: only the newest reports.
    void CropImage(const QString &outputPath, QString borderFolder);

    // EXIF orientation of a file as the turn it needs: 180, 90, 270 or 0.
    static int getRotation(const QString &file);

    // The thumbnail task (also usable on its own): the source scaled to fit
    // 800 by 800 and turned upright, its upright size and orientation.
    static PhotoItemLoadResult loadThumbnail(const QString &file);

    static const int s_thumbnailBox = 800;

    // The whole result of the last crop that reported (why it failed, the
    // source's identity as it was read).
    PhotoItemCropResult LastCropResult() const { return m_lastCropResult; }

signals:
    void cropRectChanged(QRect rect);
    void thumbnailLoaded();
    // The path is the source's, not the output's.
    void imageCropped(bool success, QString filePath, QSize size);

private slots:
    void onThumbnailLoaded();
    void onImageCropped();

private:
    QString m_sourcePath;
    QSize m_originalSize;
    QImage m_thumbnail;
    QRect m_cropRect;
    bool m_loaded = false;
    Product m_product;
    int m_orientation = ExifOrientationUnknown;
    // The image tool answered for this file: the orientation is final.
    bool m_orientationRead = false;
    QPointer<BorderModel> m_border;
    QPointer<BorderModel> m_pattern;
    bool m_manualCrop = false;
    std::optional<ColorCorrections> m_colorCorrections;
    int m_printsOwed = 0;
    bool m_releasesSource = true;
    QFutureWatcher<PhotoItemLoadResult> m_thumbnailWatcher;
    QFutureWatcher<PhotoItemCropResult> m_cropWatcher;
    PhotoItemCropResult m_lastCropResult;
};
