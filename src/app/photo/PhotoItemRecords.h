#pragma once

#include "BorderFrame.h"
#include "FileIdentity.h"
#include "PreparedFileRecord.h"
#include "ZovCropResult.h"

#include <QImage>
#include <QMetaType>
#include <QSize>
#include <QString>

// Result of a photo item's thumbnail task.
struct PhotoItemLoadResult
{
    QImage Thumbnail;
    // Pixel size of the source once turned upright (invalid when unreadable).
    QSize OriginalSize;
    // EXIF orientation as read (0 when unknown).
    int Orientation = 0;
    // The image tool answered (with or without a tag), so the orientation
    // need not be asked again.
    bool OrientationRead = false;
};

// Result of a crop task.
struct PhotoItemCropResult
{
    bool Success = false;
    // Pixel size of the image that was written.
    QSize Size;
    // Why nothing was written.
    ZovCropResult::Failure Why = ZovCropResult::NoFailure;
    // The source as it was read.
    FileIdentity SourceIdentity;
    // What became of the source once the print file was in place.
    PreparedFileRecord::SourceFate SourceFate = PreparedFileRecord::SourceNotTied;
};

// What a crop task needs besides paths and sizes, by value: the border's
// folder and copies of the border and pattern records.
struct PhotoItemCropHelperWrapper
{
    QString BorderFolder;
    BorderFrame Border;
    BorderFrame Pattern;
    bool ManualCrop = false;
};

Q_DECLARE_METATYPE(PhotoItemLoadResult)
Q_DECLARE_METATYPE(PhotoItemCropResult)
