#pragma once

#include <QString>

// EXIF orientation values (tag 0x0112): how the stored pixels must be turned
// or mirrored to show the picture upright. 0 stands for "unknown / not read".
enum ExifOrientation {
    ExifOrientationUnknown = 0,
    ExifOrientationTopLeft = 1,     // as stored
    ExifOrientationTopRight = 2,    // mirrored left-right
    ExifOrientationBottomRight = 3, // turned by 180 degrees
    ExifOrientationBottomLeft = 4,  // mirrored top-bottom
    ExifOrientationLeftTop = 5,     // mirrored along the main diagonal
    ExifOrientationRightTop = 6,    // needs a quarter turn clockwise
    ExifOrientationRightBottom = 7, // mirrored along the other diagonal
    ExifOrientationLeftBottom = 8,  // needs a quarter turn anticlockwise
};

// Names of the EXIF tags the station reads with the image tools.
struct ExifTags
{
    static const QString Orientation;
};
