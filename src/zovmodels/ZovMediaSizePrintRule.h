#pragma once

#include "ZovEnums.h"

// One row of a printer model's print rules: with InstalledMedia loaded,
// NoOfImages images of ImageMedia are printed together as one print of
// PrintMedia.
class ZovMediaSizePrintRule
{
public:
    ZovMediaSizePrintRule() = default;
    // Note the argument order: the image size comes before the count.
    ZovMediaSizePrintRule(ZovEnums::ZovMediaSize installedMedia, ZovEnums::ZovMediaSize imageMedia, int noOfImages,
                          ZovEnums::ZovMediaSize printMedia);

    bool operator==(const ZovMediaSizePrintRule &other) const;

    ZovEnums::ZovMediaSize InstalledMedia = ZovEnums::Null;
    int NoOfImages = 0;
    ZovEnums::ZovMediaSize ImageMedia = ZovEnums::Null;
    ZovEnums::ZovMediaSize PrintMedia = ZovEnums::Null;
};
