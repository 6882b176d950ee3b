#pragma once

#include "ZovEnums.h"

#include <QMetaType>
#include <QSize>
#include <QString>

// The outcome of one crop of the crop queue.
struct ZovCropResult
{
    bool Success = false;
    // The prepared file the crop wrote (or was to write).
    QString CroppedFilePath;
    // The source file as the photo item reports it.
    QString SourceFilePath;
    ZovEnums::ZovMediaSize Media = ZovEnums::Null;
    // Pixel size of the cropped image; invalid until set.
    QSize Size;
};

Q_DECLARE_METATYPE(ZovCropResult)
