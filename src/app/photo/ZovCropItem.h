#pragma once

#include "ZovEnums.h"

#include <QString>

class PhotoItem;

// One file waiting for, or undergoing, its crop in the crop queue.
struct ZovCropItem
{
    // Owned by the crop queue until its crop has reported.
    PhotoItem *Photo = nullptr;
    QString CroppedFilePath;
    ZovEnums::ZovMediaSize Media = ZovEnums::Null;
    // Folder of the enabled standard border of the print size; empty when
    // none is enabled.
    QString BorderFolder;
};
