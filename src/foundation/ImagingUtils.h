#pragma once

#include <QRect>
#include <QString>

// Image helpers without state.
class ImagingUtils
{
public:
    // Bounding rectangle of the pixels of the image file whose alpha is below
    // the threshold (0..255): the window of a frame image through which the
    // photo shows. Both edges are included. The null rectangle when the image
    // cannot be read, no pixel qualifies, or the pixels lie in one column or
    // one row.
    static QRect GetImagePositionInsideFrame(const QString &path, int alphaThreshold);
};
