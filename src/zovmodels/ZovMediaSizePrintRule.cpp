/*
 * Stores one print rule and compares two rules by all four fields, so equal rows compare equal
 * whatever made them.
 */
#include "ZovMediaSizePrintRule.h"

ZovMediaSizePrintRule::ZovMediaSizePrintRule(ZovEnums::ZovMediaSize installedMedia, ZovEnums::ZovMediaSize imageMedia,
                                             int noOfImages, ZovEnums::ZovMediaSize printMedia)
    : InstalledMedia(installedMedia)
    , NoOfImages(noOfImages)
    , ImageMedia(imageMedia)
    , PrintMedia(printMedia)
{
}

bool ZovMediaSizePrintRule::operator==(const ZovMediaSizePrintRule &other) const
{
    // Rules that differ only in their count are different rules.
    return InstalledMedia == other.InstalledMedia && NoOfImages == other.NoOfImages
           && ImageMedia == other.ImageMedia && PrintMedia == other.PrintMedia;
}
