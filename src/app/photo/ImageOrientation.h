#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

// Turning stored pixels upright by their EXIF orientation (1 to 8), and
// mapping sizes and rectangles between the stored and the upright image.
// Every value outside 1 to 8 leaves the image as stored. Right-angle turns
// and mirrors are exact: no pixel is resampled.
class ImageOrientation
{
public:
    // True for the orientations whose upright image has width and height
    // swapped (5 to 8).
    static bool SwapsAxes(int orientation);
    // Upright size of an image stored with this size.
    static QSize UprightSize(const QSize &stored, int orientation);
    // Size in stored orientation of an upright size (the same swap).
    static QSize StoredSize(const QSize &upright, int orientation);
    // The stored pixels turned and mirrored upright.
    static QImage ToUpright(const QImage &stored, int orientation);
    // A rectangle of the upright image, given as the same pixels of the
    // stored image (of size `stored`).
    static QRect UprightRectToStored(const QRect &upright, const QSize &stored, int orientation);
};
